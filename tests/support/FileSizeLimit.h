#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

/// Runs `work` in a child process whose files cannot grow past `maxFileSize` bytes: a write
/// beyond that fails with EFBIG (SIGXFSZ is ignored), as it would on a full disk, and without
/// root or a small file system. The child shares the parent's memory as of the call and exits
/// without running destructors, so the test's folders stay. It has no threads but this one, so
/// `work` must not wait for a thread pool the parent started. Returns what `work` returned, or
/// a line saying how the child ended when it did not return normally (or within a minute).
QString runWithFileSizeLimit(qint64 maxFileSize, const std::function<QString()>& work);
