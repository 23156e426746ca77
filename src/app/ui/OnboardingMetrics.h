/*
 * Exposes OnboardingLayout's calculations to QML: five writable inputs feed three derived values,
 * and the rest are constants. Writes from QML go through the setters that moc generates for MEMBER
 * properties, which emit inputsChanged. Every input and derived property shares that one signal,
 * so a change to any input re-evaluates all three derived bindings. The constants are CONSTANT
 * properties with no notify signal.
 */
#pragma once

#include "app/OnboardingLayout.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// `OnboardingLayout` for the card's QML: the card hands in its full size and the safe-area
/// insets, and binds its halves, column and paddings to the results.
class OnboardingMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal fullWidth MEMBER m_fullWidth NOTIFY inputsChanged)
    Q_PROPERTY(qreal fullHeight MEMBER m_fullHeight NOTIFY inputsChanged)
    Q_PROPERTY(qreal topInset MEMBER m_topInset NOTIFY inputsChanged)
    Q_PROPERTY(qreal bottomInset MEMBER m_bottomInset NOTIFY inputsChanged)
    Q_PROPERTY(bool hasSecondaryButton MEMBER m_hasSecondaryButton NOTIFY inputsChanged)

    Q_PROPERTY(qreal halfHeight READ halfHeight NOTIFY inputsChanged)
    Q_PROPERTY(qreal columnWidth READ columnWidth NOTIFY inputsChanged)
    Q_PROPERTY(qreal buttonStackBottomPadding READ buttonStackBottomPadding NOTIFY inputsChanged)
    Q_PROPERTY(qreal textSidePadding READ textSidePadding CONSTANT)
    Q_PROPERTY(qreal buttonSidePadding READ buttonSidePadding CONSTANT)
    Q_PROPERTY(qreal iconSize READ iconSize CONSTANT)
    Q_PROPERTY(qreal iconCornerRadius READ iconCornerRadius CONSTANT)
    Q_PROPERTY(qreal outlineWidth READ outlineWidth CONSTANT)
    Q_PROPERTY(qreal primaryLabelPadding READ primaryLabelPadding CONSTANT)
    Q_PROPERTY(qreal secondaryLabelPadding READ secondaryLabelPadding CONSTANT)
    Q_PROPERTY(qreal standardPadding READ standardPadding CONSTANT)

public:
    using QObject::QObject;

    /// The card covers the whole window, so its own height already includes the insets.
    qreal halfHeight() const { return OnboardingLayout::halfHeight(m_fullHeight - m_topInset - m_bottomInset, m_topInset, m_bottomInset); }
    // Depends only on the width, but it is still re-read whenever any input changes, because it
    // shares inputsChanged.
    qreal columnWidth() const { return OnboardingLayout::columnWidth(m_fullWidth); }
    // Depends only on whether a second button is shown.
    qreal buttonStackBottomPadding() const { return OnboardingLayout::buttonStackBottomPadding(m_hasSecondaryButton); }
    // Pass-throughs of OnboardingLayout constants, declared CONSTANT so QML binds to them without
    // a notify signal.
    static qreal textSidePadding() { return OnboardingLayout::textSidePadding; }
    static qreal buttonSidePadding() { return OnboardingLayout::buttonSidePadding; }
    static qreal iconSize() { return OnboardingLayout::iconSize; }
    static qreal iconCornerRadius() { return OnboardingLayout::iconCornerRadius; }
    static qreal outlineWidth() { return OnboardingLayout::outlineWidth; }
    static qreal primaryLabelPadding() { return OnboardingLayout::primaryLabelPadding; }
    static qreal secondaryLabelPadding() { return OnboardingLayout::secondaryLabelPadding; }
    static qreal standardPadding() { return OnboardingLayout::standardPadding; }

signals:
    // One signal for every input, so a single write from QML refreshes halfHeight, columnWidth and
    // buttonStackBottomPadding together.
    void inputsChanged();

private:
    // All inputs start at zero, with no secondary button, until QML writes them.
    qreal m_fullWidth = 0;
    qreal m_fullHeight = 0;
    qreal m_topInset = 0;
    qreal m_bottomInset = 0;
    bool m_hasSecondaryButton = false;
};
