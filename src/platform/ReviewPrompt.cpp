/*
 * Banner visibility changes only through setVisible, which emits visibleChanged only on a real
 * change, and writeReview hides the banner before asking for the review page.
 */
#include "platform/ReviewPrompt.h"

ReviewPrompt::ReviewPrompt(QObject* parent)
    : QObject(parent)
{
}

QUrl ReviewPrompt::reviewPageUrl()
{
    return QUrl(QStringLiteral("appstream://org.marblefox.Quillora"));
}

void ReviewPrompt::requestReview()
{
    setVisible(true);
}

void ReviewPrompt::dismiss()
{
    setVisible(false);
}

void ReviewPrompt::writeReview()
{
    setVisible(false);
    emit openUrlRequested(reviewPageUrl());
}

void ReviewPrompt::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}
