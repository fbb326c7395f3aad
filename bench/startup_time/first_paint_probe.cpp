// Preloaded (LD_PRELOAD) into the processes that first_paint_benchmark times:
// writes "first paint" to standard error once the process has flushed its
// window's first picture to the screen, then the process's resident memory at
// that moment, and changes nothing else. It stands in for Qt's own
// QBackingStore::flush and passes every call on to it.
#include "ResidentMemory.h"

#include <QBackingStore>

#include <dlfcn.h>
#include <string>
#include <unistd.h>

void QBackingStore::flush(const QRegion& region, QWindow* window, const QPoint& offset)
{
    using Flush = void (*)(QBackingStore*, const QRegion&, QWindow*, const QPoint&);
    static const auto qtFlush = reinterpret_cast<Flush>(
        dlsym(RTLD_NEXT, "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint"));
    static bool told = false;
    qtFlush(this, region, window, offset);
    if (!told) {
        told = true;
        static const char line[] = "first paint\n";
        [[maybe_unused]] ssize_t written = ::write(2, line, sizeof line - 1);
        // Read after the line is out, so that the timing does not include it.
        const std::string resident = "resident " + std::to_string(residentBytes()) + "\n";
        written = ::write(2, resident.data(), resident.size());
    }
}
