/*
 * Mirrors the input method's visibility into a property whose change signal fires only on real
 * changes. The initial value is read once at construction, and later updates come through the
 * input method's visibleChanged signal.
 */
#include "KeyboardResponder.h"

#include <QGuiApplication>
#include <QInputMethod>

KeyboardResponder::KeyboardResponder(QObject* parent)
    : QObject(parent)
{
    // The connection ends with this object, so nothing is left registered after it goes.
    if (QInputMethod* im = QGuiApplication::inputMethod()) {
        connect(im, &QInputMethod::visibleChanged, this, [this, im] {
            if (im->isVisible())
                keyBoardWillShow();
            else
                keyBoardWillHide();
        });
        m_visible = im->isVisible();
    }
}

void KeyboardResponder::keyBoardWillShow()
{
    setVisible(true);
}

void KeyboardResponder::keyBoardWillHide()
{
    setVisible(false);
}

void KeyboardResponder::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}
