#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// QML access to the symbol name → icon glyph table (`SymbolIcon` uses it).
class SymbolCatalog : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Symbols)
    QML_SINGLETON
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
public:
    explicit SymbolCatalog(QObject* parent = nullptr);
    QString fontFamily() const;
    /// The glyph of a platform symbol name; empty (and one warning) for an unknown name.
    Q_INVOKABLE QString glyph(const QString& symbolName) const;
    /// How the symbol's glyph is framed: "none", "circle" or "filledCircle".
    Q_INVOKABLE QString frame(const QString& symbolName) const;
    /// Whether a right-to-left layout shows the symbol mirrored.
    Q_INVOKABLE bool mirrorsInRightToLeft(const QString& symbolName) const;
};
