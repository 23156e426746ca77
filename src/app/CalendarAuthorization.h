#pragma once

#include <QObject>

/// The calendar-access state of this run: the store's authorization status (0 not determined,
/// 1 restricted, 2 denied, 3 full access, 4 write-only). Starts at 0 at every launch; only the
/// main view's access flow sets it, from the store's answer.
class CalendarAuthorization : public QObject {
    Q_OBJECT
    Q_PROPERTY(int authorizationState READ authorizationState WRITE setAuthorizationState NOTIFY
                   authorizationStateChanged)
public:
    explicit CalendarAuthorization(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    int authorizationState() const { return m_state; }
    void setAuthorizationState(int state)
    {
        if (state == m_state)
            return;
        m_state = state;
        emit authorizationStateChanged();
    }

signals:
    void authorizationStateChanged();

private:
    int m_state = 0;
};
