#pragma once

#include <mutex>

/// libical keeps process-wide state for time zones (the built-in zone table and each zone's
/// lazily expanded changes). Every use of libical time zones holds this lock; parsing and
/// serialising separate component trees needs no lock.
std::recursive_mutex& libicalMutex();

class LibicalLock {
public:
    LibicalLock() { libicalMutex().lock(); }
    ~LibicalLock() { libicalMutex().unlock(); }
    LibicalLock(const LibicalLock&) = delete;
    LibicalLock& operator=(const LibicalLock&) = delete;
};
