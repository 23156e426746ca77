#pragma once

#include <QString>
#include <QStringList>

/// Why a folder cannot be added as a vdir root, or `None` when it can.
enum class VdirRootProblem { None, Missing, NotAFolder, NotReadable, InsideLocalCalendars, AlreadyAdded };

struct VdirRootCheck {
    VdirRootProblem problem = VdirRootProblem::None;
    /// The folder's canonical path (symbolic links resolved), the form that is stored.
    QString canonicalPath;
};

/// Checks a folder the user picked as a further vdir root: it must exist, be a folder the
/// program can list and enter, lie outside the local calendars folder `localRoot` (whose
/// calendars the store already reads), and not be among `existingRoots` already.
VdirRootCheck checkVdirRoot(const QString& path, const QString& localRoot, const QStringList& existingRoots);
