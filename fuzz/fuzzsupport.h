#pragma once

#include <QByteArray>
#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

// Qt wants an application object for some of what the targets reach (SQL drivers, translations).
inline void ensureFuzzApplication() {
    static int argc = 1;
    static char name[] = "vellora-fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app =
        QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
}

inline QByteArray fuzzBytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A broken promise is a crash, so libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            std::abort();                                                                          \
    } while (false)
