#pragma once

#include "event/TextLink.h"

#include <QAbstractListModel>
#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <memory>

class LinkHighlighter;
class TextLinkFinder;

/// The links of a text shown in a read-only TextEdit (`textItem`): finds them, colours them
/// in the text as drawn, maps a point of the text item to the link under it through the
/// item's own layout (so wrapped lines and right-to-left runs hit the character drawn there),
/// and opens a link through the desktop. As a list model it has one row per link, with the
/// roles `url`, `label` (the linked text) and `linkRect` (the link's first line in the text
/// item), for focusable link items.
class LinkedTextController : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    /// The text shown, with CR LF line ends turned into LF (the text item shows this one).
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    /// The region whose national phone numbers are found; the locale's by default.
    Q_PROPERTY(QString region READ region WRITE setRegion NOTIFY regionChanged)
    /// The text is an event's URL field: all of it is one link when it is an address, and
    /// no link at all otherwise.
    Q_PROPERTY(bool urlField READ urlField WRITE setUrlField NOTIFY urlFieldChanged)
    Q_PROPERTY(QQuickItem* textItem READ textItem WRITE setTextItem NOTIFY textItemChanged)
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setLinkColor NOTIFY linkColorChanged)
    /// Links are underlined too: for themes whose link colour is the text's own.
    Q_PROPERTY(bool underlineLinks READ underlineLinks WRITE setUnderlineLinks NOTIFY linkColorChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { UrlRole = Qt::UserRole + 1, LabelRole, LinkRectRole };

    explicit LinkedTextController(QObject* parent = nullptr);
    ~LinkedTextController() override;

    QString text() const { return m_text; }
    void setText(const QString& text);
    QString region() const;
    void setRegion(const QString& region);
    bool urlField() const { return m_urlField; }
    void setUrlField(bool urlField);
    QQuickItem* textItem() const { return m_textItem; }
    void setTextItem(QQuickItem* item);
    QColor linkColor() const { return m_linkColor; }
    bool underlineLinks() const { return m_underlineLinks; }
    void setUnderlineLinks(bool underline);
    void setLinkColor(const QColor& color);
    int count() const { return int(m_links.size()); }
    const QList<TextLink>& links() const { return m_links; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The link drawn at (`x`, `y`) of the text item, -1 when the point is on plain text or
    /// beside the text.
    Q_INVOKABLE int linkAt(qreal x, qreal y) const;
    /// linkAt for a press: when the text has links, the index of the character pressed (-1
    /// for none) also goes to the standard output as a diagnostic line.
    Q_INVOKABLE int linkPressedAt(qreal x, qreal y) const;
    /// Opens link `index` with the desktop's handler for its scheme.
    Q_INVOKABLE bool open(int index) const;

signals:
    void textChanged();
    void regionChanged();
    void urlFieldChanged();
    void textItemChanged();
    void linkColorChanged();
    void countChanged();

private slots:
    /// The text was laid out anew: the links' rectangles moved.
    void relayout();

private:
    void update();
    void attachHighlighter();
    /// The character drawn at the point, -1 when none.
    int characterAt(qreal x, qreal y) const;
    QRectF cursorRect(int position) const;
    QRectF linkRect(const TextLink& link) const;

    QString m_text;
    bool m_urlField = false;
    std::unique_ptr<TextLinkFinder> m_finder;
    QList<TextLink> m_links;
    QPointer<QQuickItem> m_textItem;
    QPointer<LinkHighlighter> m_highlighter;
    QColor m_linkColor = Qt::blue;
    bool m_underlineLinks = false;
};
