#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Sets the font of the text item it is attached to: the named font (empty: the system
/// font, Noto Sans, regular weight) at `size` layout points scaled by the desktop's text
/// scale, and again whenever that scale changes.
///     Text { ScaledFont.size: 17 }
class ScaledFont : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ScaledFont is used as an attached property")
    QML_ATTACHED(ScaledFont)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY fontChanged)
    Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY fontChanged)
    Q_PROPERTY(int weight READ weight WRITE setWeight NOTIFY fontChanged)
    /// The size actually used: `size` times the desktop text scale.
    Q_PROPERTY(qreal effectiveSize READ effectiveSize NOTIFY fontChanged)

public:
    explicit ScaledFont(QObject* attachee);
    static ScaledFont* qmlAttachedProperties(QObject* object) { return new ScaledFont(object); }

    /// The font for `name` at `size` points with the text scale `scale`.
    static QFont font(const QString& name, qreal size, int weight, qreal scale);
    /// The desktop's current text scale (1 without a desktop appearance object).
    static qreal textScale();

    QString name() const { return m_name; }
    void setName(const QString& name);
    qreal size() const { return m_size; }
    void setSize(qreal size);
    int weight() const { return m_weight; }
    void setWeight(int weight);
    qreal effectiveSize() const { return m_size * textScale(); }

signals:
    void fontChanged();

private:
    void apply();

    QString m_name;
    qreal m_size = 0;
    int m_weight = QFont::Normal;
};
