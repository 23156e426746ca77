#pragma once

#include "appearance/ui/ActiveTheme.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

/// The colours of one day title bar (`dayTitleBarColors`) for the theme in effect, resolved
/// for the desktop's appearance; they follow the theme, the custom colours and the inputs.
///     DayTitleBarStyle { theme: ActiveTheme; isToday: bar.isToday; outline: bar.todayIsOutline }
class DayTitleBarStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ActiveTheme* theme READ theme WRITE setTheme NOTIFY inputsChanged)
    Q_PROPERTY(bool isToday READ isToday WRITE setIsToday NOTIFY inputsChanged)
    /// Today is drawn as an outline (the regular layout) instead of filled.
    Q_PROPERTY(bool outline READ outline WRITE setOutline NOTIFY inputsChanged)
    Q_PROPERTY(QColor fillColor READ fillColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor strokeColor READ strokeColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor plusColor READ plusColor NOTIFY colorsChanged)

public:
    explicit DayTitleBarStyle(QObject* parent = nullptr);

    ActiveTheme* theme() const { return m_theme; }
    void setTheme(ActiveTheme* theme);
    bool isToday() const { return m_isToday; }
    void setIsToday(bool v);
    bool outline() const { return m_outline; }
    void setOutline(bool v);

    QColor fillColor() const { return m_fill; }
    QColor strokeColor() const { return m_stroke; }
    QColor textColor() const { return m_text; }
    QColor plusColor() const { return m_plus; }

signals:
    void inputsChanged();
    void colorsChanged();

private:
    void recompute();

    QPointer<ActiveTheme> m_theme;
    bool m_isToday = false;
    bool m_outline = false;
    QColor m_fill;
    QColor m_stroke;
    QColor m_text;
    QColor m_plus;
};
