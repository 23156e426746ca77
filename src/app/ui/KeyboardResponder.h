#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Follows the on-screen keyboard: `visible` is true while the input method panel is shown.
/// Make one in each view that moves its content out of the keyboard's way.
class KeyboardResponder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
public:
    explicit KeyboardResponder(QObject* parent = nullptr);
    bool isVisible() const { return m_visible; }

    void keyBoardWillShow();
    void keyBoardWillHide();

signals:
    void visibleChanged();

private:
    void setVisible(bool visible);
    bool m_visible = false;
};
