/*
 * Finds the links in a text, offers them as a list model, colours them in a QML text item's
 * document and maps pointer positions to links. Each setter that changes the text, the region or
 * the URL-field mode reruns update(), which recomputes the links, resets the model only when they
 * differ, and rehighlights. The highlighter reads the links, colour and underline flag from the
 * controller for each block, so rehighlight() is all a change needs. Hit tests and link rectangles
 * ask the text item itself through positionAt and positionToRectangle, so they follow its current
 * layout.
 */
#include "LinkedTextController.h"

#include "event/TextLinkFinder.h"
#include "event/WebLinkFinder.h"

#include <QDesktopServices>
#include <QQuickTextDocument>
#include <QSyntaxHighlighter>
#include <QTextDocument>
#include <iostream>

/// Colours the links' characters in the text item's document.
class LinkHighlighter : public QSyntaxHighlighter {
public:
    LinkHighlighter(QTextDocument* document, const LinkedTextController* controller)
        : QSyntaxHighlighter(document)
        , m_controller(controller)
    {
    }

protected:
    // Intersects each link with this block's document range and formats only the overlap, in
    // block-relative offsets, so a link spanning several lines is coloured piece by piece.
    // Example: a block at 40 with 10 characters and a link from 35 to 45 give from 40 and to 45,
    // so setFormat(0, 5).
    void highlightBlock(const QString& text) override
    {
        const qsizetype blockStart = currentBlock().position();
        const qsizetype blockEnd = blockStart + text.size();
        QTextCharFormat format;
        format.setForeground(m_controller->linkColor());
        format.setFontUnderline(m_controller->underlineLinks());
        for (const TextLink& link : m_controller->links()) {
            const qsizetype from = std::max(link.start, blockStart);
            const qsizetype to = std::min(link.end(), blockEnd);
            if (from < to)
                setFormat(int(from - blockStart), int(to - from), format);
        }
    }

private:
    const LinkedTextController* m_controller;
};

// The finder starts with the region derived from the system locale; setRegion replaces it.
LinkedTextController::LinkedTextController(QObject* parent)
    : QAbstractListModel(parent)
    , m_finder(std::make_unique<TextLinkFinder>(PhoneNumberFinder::regionOf(QLocale())))
{
}

LinkedTextController::~LinkedTextController() = default;

void LinkedTextController::setText(const QString& text)
{
    // The text is normalised before the equality test, so the same text with CR LF endings is no
    // change; all link offsets refer to this normalised text.
    QString normalized = text;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (normalized == m_text)
        return;
    m_text = normalized;
    emit textChanged();
    update();
}

QString LinkedTextController::region() const
{
    return m_finder->region();
}

void LinkedTextController::setRegion(const QString& region)
{
    if (region == m_finder->region())
        return;
    // A new finder is built for the region rather than reconfigured, and update() then searches
    // the text again with it.
    m_finder = std::make_unique<TextLinkFinder>(region);
    emit regionChanged();
    update();
}

void LinkedTextController::setUrlField(bool urlField)
{
    if (urlField == m_urlField)
        return;
    m_urlField = urlField;
    emit urlFieldChanged();
    update();
}

void LinkedTextController::setTextItem(QQuickItem* item)
{
    if (item == m_textItem)
        return;
    // Drops this controller's connections to the previous item, so that item's size changes no
    // longer trigger relayout.
    if (m_textItem)
        disconnect(m_textItem, nullptr, this, nullptr);
    m_textItem = item;
    if (item) {
        // Taps are the controller's: the text item itself takes no pointer events, so a
        // touch beside the links reaches whatever lies beneath.
        item->setAcceptedMouseButtons(Qt::NoButton);
        item->setAcceptTouchEvents(false);
        connect(item, &QQuickItem::widthChanged, this, &LinkedTextController::relayout);
        // Connected by name, because the signal belongs to the concrete text item type and not to
        // QQuickItem.
        connect(item, SIGNAL(contentSizeChanged()), this, SLOT(relayout()));
    }
    // Runs for a null item too, so the old highlighter is always removed; a new one is made only
    // when the item offers a textDocument.
    attachHighlighter();
    emit textItemChanged();
}

void LinkedTextController::setLinkColor(const QColor& color)
{
    if (color == m_linkColor)
        return;
    m_linkColor = color;
    emit linkColorChanged();
    if (m_highlighter)
        m_highlighter->rehighlight();
}

void LinkedTextController::setUnderlineLinks(bool underline)
{
    if (underline == m_underlineLinks)
        return;
    m_underlineLinks = underline;
    // underlineLinks is declared with linkColorChanged as its notify signal, so both properties
    // share it.
    emit linkColorChanged();
    if (m_highlighter)
        m_highlighter->rehighlight();
}

void LinkedTextController::update()
{
    QList<TextLink> links;
    if (m_urlField) {
        const QString field = m_text.trimmed();
        if (const QUrl target = WebLinkFinder::urlFieldTarget(field); target.isValid())
            links.append({ TextLink::Kind::web, m_text.indexOf(field), field.size(), target });
    } else {
        links = m_finder->find(m_text);
    }
    // Equal lists leave the model untouched, so views keep their delegates.
    if (links == m_links)
        return;
    // The model is reset for any difference, but count is notified only when the number of links
    // changes.
    const bool countChanges = links.size() != m_links.size();
    beginResetModel();
    m_links = links;
    endResetModel();
    if (countChanges)
        emit countChanged();
    if (m_highlighter)
        m_highlighter->rehighlight();
}

void LinkedTextController::attachHighlighter()
{
    // The QPointer clears itself when the highlighter is deleted here or together with its parent
    // document, so this delete never touches a freed object.
    delete m_highlighter;
    auto* document = m_textItem ? m_textItem->property("textDocument").value<QQuickTextDocument*>() : nullptr;
    if (document && document->textDocument())
        m_highlighter = new LinkHighlighter(document->textDocument(), this);
}

void LinkedTextController::relayout()
{
    // Only the linkRect role is signalled, since URLs and labels do not depend on the layout.
    if (!m_links.isEmpty())
        emit dataChanged(index(0), index(int(m_links.size()) - 1), { LinkRectRole });
}

int LinkedTextController::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_links.size());
}

QVariant LinkedTextController::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_links.size())
        return {};
    const TextLink& link = m_links.at(index.row());
    switch (role) {
    case UrlRole:
        return link.url;
    case LabelRole:
        // The label is cut from the normalised text, so it matches the characters the link offsets
        // point at.
        return m_text.mid(link.start, link.length);
    case LinkRectRole:
        return linkRect(link);
    default:
        return {};
    }
}

QHash<int, QByteArray> LinkedTextController::roleNames() const
{
    return { { UrlRole, "url" }, { LabelRole, "label" }, { LinkRectRole, "linkRect" } };
}

// Returns a null rectangle when there is no text item.
QRectF LinkedTextController::cursorRect(int position) const
{
    QRectF rect;
    if (m_textItem)
        QMetaObject::invokeMethod(m_textItem, "positionToRectangle", Q_RETURN_ARG(QRectF, rect), Q_ARG(int, position));
    return rect;
}

// Example: positionAt returns 5 for a point on the right half of character 4; candidate 4 spans
// the cursor rectangles at 4 and 5 and is returned when x lies between their x values and y within
// the line.
int LinkedTextController::characterAt(qreal x, qreal y) const
{
    if (!m_textItem || m_text.isEmpty())
        return -1;
    int position = -1;
    QMetaObject::invokeMethod(m_textItem, "positionAt", Q_RETURN_ARG(int, position), Q_ARG(qreal, x), Q_ARG(qreal, y));
    // The nearest cursor position lies on one side of the character under the point; a
    // character spans the cursor positions before and after it on its line, in either order
    // (right to left runs).
    for (int c : { position - 1, position }) {
        if (c < 0 || c >= m_text.size())
            continue;
        const QRectF before = cursorRect(c);
        const QRectF after = cursorRect(c + 1);
        // One is added to both sides so qFuzzyCompare also works near a y of zero; a different y
        // means the next cursor position wrapped to another line.
        if (!qFuzzyCompare(before.y() + 1, after.y() + 1))
            continue; // the last character of a line
        const qreal left = std::min(before.x(), after.x());
        const qreal right = std::max(before.x(), after.x());
        if (x >= left && x < right && y >= before.top() && y < before.bottom())
            return c;
    }
    return -1;
}

int LinkedTextController::linkAt(qreal x, qreal y) const
{
    const int c = characterAt(x, y);
    // A -1 from characterAt skips the loop, so a point off the characters gives -1.
    for (int i = 0; c >= 0 && i < m_links.size(); ++i) {
        if (m_links.at(i).contains(c))
            return i;
    }
    return -1;
}

int LinkedTextController::linkPressedAt(qreal x, qreal y) const
{
    // With no links, neither the character lookup nor its output line runs.
    if (m_links.isEmpty())
        return -1;
    std::cout << characterAt(x, y) << std::endl;
    return linkAt(x, y);
}

// Widens from the link's first cursor position over its positions up to its end, stopping at the
// first one on another line, so a wrapped link yields only its first line; min and max keep the
// width positive in right-to-left runs. Example: a link from 10 to 14 on one line spans the x
// values of positions 10 through 14.
QRectF LinkedTextController::linkRect(const TextLink& link) const
{
    const QRectF first = cursorRect(int(link.start));
    qreal left = first.x();
    qreal right = first.x();
    for (qsizetype p = link.start + 1; p <= link.end(); ++p) {
        const QRectF r = cursorRect(int(p));
        if (!qFuzzyCompare(r.y() + 1, first.y() + 1))
            break;
        left = std::min(left, r.x());
        right = std::max(right, r.x());
    }
    return QRectF(left, first.y(), right - left, first.height());
}

bool LinkedTextController::open(int index) const
{
    if (index < 0 || index >= m_links.size())
        return false;
    // Returns whether the desktop accepted the URL; an out-of-range index returns false before any
    // call.
    return QDesktopServices::openUrl(m_links.at(index).url);
}
