#pragma once

#include <QObject>
#include <QUrl>

/// The review request: there is no store-review service on the desktop, so a request shows a
/// small in-app banner that asks for a review in the software centre. The banner only shows
/// and hides; whether a request is due is decided by the main view.
class ReviewPrompt : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
public:
    explicit ReviewPrompt(QObject* parent = nullptr);

    bool isVisible() const { return m_visible; }

    /// The software centre's page of this application (GNOME Software and KDE Discover
    /// both handle the appstream: scheme).
    static QUrl reviewPageUrl();

    /// Shows the banner.
    void requestReview();
    /// Hides the banner; nothing else.
    Q_INVOKABLE void dismiss();
    /// Hides the banner and asks for the review page to be opened.
    Q_INVOKABLE void writeReview();

signals:
    void visibleChanged();
    void openUrlRequested(const QUrl& url);

private:
    void setVisible(bool visible);
    bool m_visible = false;
};
