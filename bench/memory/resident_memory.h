#pragma once

#include <QFile>

#include <cstdio>

// What the memory benchmark's two children share: each prints "rss <kB>" once it stands where it is measured.
namespace memory {

// A "<field>: <n> kB" line of /proc/self/status, -1 when missing.
inline long long statusKilobytes(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// The whole resident set, then its anonymous and file-backed parts (the latter mostly the libraries).
inline void printResident()
{
    std::printf("rss %lld anon %lld file %lld\n", statusKilobytes("VmRSS"), statusKilobytes("RssAnon"),
        statusKilobytes("RssFile"));
    std::fflush(stdout);
}

} // namespace memory
