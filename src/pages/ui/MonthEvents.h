#pragma once

#include "EventRowValues.h"
#include "pages/MonthEventsController.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QTextLayout>
#include <QtQml/qqmlregistration.h>
#include <memory>

class EventStoreSingleton;

/// The events of all days a month page shows, made once for the page with the first day, the
/// number of days, the shared filter and demo switches and the store as inputs. It fetches once
/// all inputs are set (the page appearing) and on every store change; the day cells take their
/// rows from it. A day's row values are worked out when a cell first asks for them.
class MonthEvents : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(EventStoreSingleton* store READ store WRITE setStore NOTIFY inputsChanged)
    Q_PROPERTY(QDateTime firstDate READ firstDate WRITE setFirstDate NOTIFY inputsChanged)
    Q_PROPERTY(int dayCount READ dayCount WRITE setDayCount NOTIFY inputsChanged)
    /// An `EventFilter` value.
    Q_PROPERTY(int eventFilter READ eventFilter WRITE setEventFilter NOTIFY inputsChanged)
    Q_PROPERTY(bool isDemo READ isDemo WRITE setIsDemo NOTIFY inputsChanged)
    Q_PROPERTY(bool isTaskDemo READ isTaskDemo WRITE setIsTaskDemo NOTIFY inputsChanged)
    Q_PROPERTY(bool demoDataHasMarkerColors READ demoDataHasMarkerColors WRITE setDemoDataHasMarkerColors NOTIFY
            inputsChanged)
    /// Each day's rows regrouped by calendar colour (the dots).
    Q_PROPERTY(bool groupByCalendarColor READ groupByCalendarColor WRITE setGroupByCalendarColor NOTIFY
            inputsChanged)
    /// Marker colours take their dark values.
    Q_PROPERTY(bool darkAppearance READ darkAppearance WRITE setDarkAppearance NOTIFY inputsChanged)

public:
    explicit MonthEvents(QObject* parent = nullptr);

    void classBegin() override { }
    void componentComplete() override;

    EventStoreSingleton* store() const { return m_controller.store(); }
    void setStore(EventStoreSingleton* store);
    QDateTime firstDate() const { return m_controller.firstDate(); }
    void setFirstDate(const QDateTime& date);
    int dayCount() const { return m_controller.dayCount(); }
    void setDayCount(int count);
    int eventFilter() const { return m_controller.filter(); }
    void setEventFilter(int filter);
    bool isDemo() const { return m_controller.demo().isDemo; }
    void setIsDemo(bool on);
    bool isTaskDemo() const { return m_controller.demo().isTaskDemo; }
    void setIsTaskDemo(bool on);
    bool demoDataHasMarkerColors() const { return m_controller.demo().withMarkers; }
    void setDemoDataHasMarkerColors(bool on);
    bool groupByCalendarColor() const { return m_controller.groupByCalendarColor(); }
    void setGroupByCalendarColor(bool on);
    bool darkAppearance() const { return m_dark; }
    void setDarkAppearance(bool dark);

    /// The rows of `day` as a cell draws them, titles without times; none for days not shown.
    const QList<EventRowValues>& rowsOn(const QDateTime& day) const;
    /// How many rows `day` has.
    int countOn(const QDateTime& day) const;

    /// A title laid out for a cell's list.
    struct ShapedTitle {
        QTextLayout layout;
        int lines = 1;
        qreal contentWidth = 0;
    };
    /// Shaping a title is most of a list cell's work, and a month repeats titles (a daily
    /// stand-up, the gym): the cells of the page share each title laid out, under a key that
    /// names the text, the width and the font.
    std::shared_ptr<const ShapedTitle> shapedTitle(const QString& key) const { return m_shapedTitles.value(key); }
    void keepShapedTitle(const QString& key, std::shared_ptr<const ShapedTitle> title) const;

signals:
    void inputsChanged();
    /// The rows of some day, or what they show, changed.
    void rowsChanged();

private:
    void setDemo(const MonthEventsController::Demo& demo);
    void dropValues();

    MonthEventsController m_controller;
    bool m_dark = false;
    // Worked out on first request, per day; dropped when the rows or the look change.
    mutable QList<QList<EventRowValues>> m_values;
    mutable QList<bool> m_valuesMade;
    mutable QHash<QString, std::shared_ptr<const ShapedTitle>> m_shapedTitles;
};
