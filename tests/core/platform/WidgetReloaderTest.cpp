/*
 * Checks that every reload request prints one log line and emits reloadRequested. The signal
 * carries false with no transport, and true once the transport set through setTransport reports
 * success. That transport is called once per request.
 */
#include "platform/WidgetReloader.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(WidgetReloader, EveryRequestLogsAndUsesTheTransport)
{
    WidgetReloader reloader;
    QSignalSpy spy(&reloader, &WidgetReloader::reloadRequested);

    // Without a transport (no session bus) the request is only logged.
    testing::internal::CaptureStdout();
    reloader.requestReload();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Reloading all widget timelines\n");
    ASSERT_EQ(spy.count(), 1);
    EXPECT_FALSE(spy.at(0).at(0).toBool());

    int sent = 0;
    // The transport counts its calls and reports success.
    reloader.setTransport([&] { return ++sent > 0; });
    testing::internal::CaptureStdout();
    reloader.requestReload();
    reloader.requestReload();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Reloading all widget timelines\nReloading all widget timelines\n");
    EXPECT_EQ(sent, 2);
    EXPECT_TRUE(spy.at(2).at(0).toBool());
}
