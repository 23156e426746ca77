#pragma once

#include "EventsListFixture.h"

#include <QTest>
#include <gtest/gtest.h>

/// A day list of 2 March 2026 whose rows open the event dialog.
struct EventDialogFixture : EventsListFixture {
    QQuickItem* list = nullptr;

    QQuickItem* overlay() const { return window->contentItem(); }
    /// The open dialog (the popup the list made), or null.
    QObject* dialog() const
    {
        for (QObject* o : list->children())
            if (o->property("editAvailable").isValid() && o->property("visible").toBool())
                return o;
        return nullptr;
    }
    QQuickItem* inDialog(const char* name) const { return find(overlay(), QString::fromLatin1(name)); }

    void showList()
    {
        ASSERT_TRUE(openStore());
        list = loadList({}, QSize(390, 700));
        ASSERT_TRUE(list);
    }
    /// Taps the text of the row titled `title` and waits for the dialog. A store change
    /// (such as the save just before) rebuilds the rows a moment later: a tap that landed on a
    /// row being replaced is tapped again on the new row.
    void openDialog(const QString& title)
    {
        static QPointingDevice* finger = QTest::createTouchDevice();
        const auto opened = [&] { return dialog() && dialog()->property("opened").toBool(); };
        for (int attempt = 0; attempt < 3 && !opened(); ++attempt) {
            ASSERT_TRUE(waitFor([&] { return row(list, title) != nullptr; }));
            QQuickItem* r = row(list, title);
            const QPoint p = r->mapToScene(QPointF(r->width() - 40, r->height() / 2)).toPoint();
            QTest::touchEvent(window.get(), finger).press(0, p, window.get());
            QTest::touchEvent(window.get(), finger).release(0, p, window.get());
            waitFor(opened, 2000);
        }
        ASSERT_TRUE(opened());
    }
    void tap(const char* name)
    {
        QQuickItem* item = inDialog(name);
        ASSERT_TRUE(item) << name;
        ASSERT_TRUE(item->isVisible()) << name;
        click(item);
    }
    bool closed() const { return waitFor([&] { return dialog() == nullptr; }); }
};

