#pragma once

#include "util/FileWriteError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <initializer_list>
#include <optional>
#include <sys/types.h>

/// Replaces a file so that every reader, and the disk after a crash or power cut, sees either
/// the old or the new contents, never a mix; and a save that fails says why and leaves the
/// old file exactly as it was.
///
/// The bytes go to a temporary file beside the target, named `TARGET.XXXXXX` (six letters or
/// digits) so that programs reading the folder pass it by. Every write is checked, the file is
/// synced once, renamed over the target (so every save gives the target a new inode), and the
/// folder is synced so the rename itself survives a power cut. On any failure the temporary
/// file is removed again. A symbolic link is followed: the file it points to is replaced.
///
/// In two steps, `stage` then `commit`, a caller can look at the target once more between
/// them (a conflict check) and call it off; the destructor removes a staged file that was not
/// committed.
class AtomicFileWriter {
public:
    enum class Replace {
        Existing, ///< the target may exist and is replaced
        Never, ///< the target must not exist yet: commit fails with EEXIST when it does
    };

    explicit AtomicFileWriter(const QString& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    /// Permission bits for the file; by default an existing target's are kept and a new file
    /// gets the usual ones (0666 less the umask).
    void setPermissions(mode_t mode) { m_mode = mode; }

    /// Writes `bytes` to a new temporary file beside the target and syncs it to disk.
    std::optional<FileWriteError> stage(QByteArrayView bytes) { return stage({bytes}); }
    /// The same for contents in several pieces, written one after the other.
    std::optional<FileWriteError> stage(std::initializer_list<QByteArrayView> parts);
    /// Renames the staged file to the target and syncs the folder.
    std::optional<FileWriteError> commit(Replace replace = Replace::Existing);
    /// Removes the staged file, if any.
    void discard();

    /// `stage` and `commit` in one.
    static std::optional<FileWriteError> write(
        const QString& path, QByteArrayView bytes, Replace replace = Replace::Existing);

    /// The name of the file a temporary file called `name` was to replace, when `name` has
    /// exactly the form this writer gives them; empty otherwise.
    static QByteArray targetOfTemporary(const QByteArray& name);

private:
    std::optional<FileWriteError> fail(int errorNumber);
    void closeFolder();

    QString m_path; ///< as given, for messages
    QByteArray m_folder; ///< the folder of the file actually replaced (after following a link)
    QByteArray m_name; ///< its name in that folder
    QByteArray m_tempName; ///< the staged file, empty when there is none
    int m_folderFd = -1;
    std::optional<mode_t> m_mode;
};
