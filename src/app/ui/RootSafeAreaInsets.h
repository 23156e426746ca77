#pragma once

#include <QObject>

/// The safe-area insets of the whole window (top, leading, bottom, trailing), handed to every
/// view so pages and backgrounds can reach under system bars while their content stays clear.
/// Qt 6.4 reports no safe areas on Linux, so they are zero on the desktop; a shell that has
/// them (or a test) sets them here.
class RootSafeAreaInsets : public QObject {
    Q_OBJECT
    Q_PROPERTY(qreal top READ top NOTIFY changed)
    Q_PROPERTY(qreal leading READ leading NOTIFY changed)
    Q_PROPERTY(qreal bottom READ bottom NOTIFY changed)
    Q_PROPERTY(qreal trailing READ trailing NOTIFY changed)
public:
    explicit RootSafeAreaInsets(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    qreal top() const { return m_top; }
    qreal leading() const { return m_leading; }
    qreal bottom() const { return m_bottom; }
    qreal trailing() const { return m_trailing; }

    void setInsets(qreal top, qreal leading, qreal bottom, qreal trailing)
    {
        if (top == m_top && leading == m_leading && bottom == m_bottom && trailing == m_trailing)
            return;
        m_top = top;
        m_leading = leading;
        m_bottom = bottom;
        m_trailing = trailing;
        emit changed();
    }

signals:
    void changed();

private:
    qreal m_top = 0, m_leading = 0, m_bottom = 0, m_trailing = 0;
};
