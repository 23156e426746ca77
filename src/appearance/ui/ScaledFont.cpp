/*
 * Computes the scaled font and pushes it into the attached object's font property whenever the
 * name, size, weight or desktop text scale changes.
 */
#include "ScaledFont.h"

#include "AppearanceSingletons.h"
#include "DesktopAppearance.h"

#include <QVariant>

ScaledFont::ScaledFont(QObject* attachee)
    : QObject(attachee)
{
    // Live scale changes are followed only when a desktop appearance instance exists at
    // construction.
    if (DesktopAppearance* desktop = DesktopAppearanceForeign::instance)
        connect(desktop, &DesktopAppearance::textScaleChanged, this, &ScaledFont::apply);
}

QFont ScaledFont::font(const QString& name, qreal size, int weight, qreal scale)
{
    QFont f(name.isEmpty() ? QStringLiteral("Noto Sans") : name);
    // Rounds the scaled size to whole pixels, at least 1: size 17 at scale 1.25 gives 21.25, which
    // becomes 21.
    f.setPixelSize(qMax(1, qRound(size * scale)));
    f.setWeight(QFont::Weight(weight));
    return f;
}

qreal ScaledFont::textScale()
{
    const DesktopAppearance* desktop = DesktopAppearanceForeign::instance;
    return desktop ? desktop->textScale() : 1.0;
}

void ScaledFont::setName(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    apply();
}

void ScaledFont::setSize(qreal size)
{
    if (qFuzzyCompare(size, m_size))
        return;
    m_size = size;
    apply();
}

void ScaledFont::setWeight(int weight)
{
    if (weight == m_weight)
        return;
    m_weight = weight;
    apply();
}

void ScaledFont::apply()
{
    // Nothing is set until a positive size is given, but fontChanged is still emitted so that
    // effectiveSize bindings refresh.
    if (m_size > 0 && parent())
        parent()->setProperty("font", QVariant::fromValue(font(m_name, m_size, m_weight, textScale())));
    emit fontChanged();
}
