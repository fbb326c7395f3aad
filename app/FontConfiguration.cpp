#include "FontConfiguration.h"

#include <fontconfig/fontconfig.h>

std::future<void> readFontConfigurationAhead()
{
    // FcInit keeps the configuration it reads for the whole process, for Qt too.
    return std::async(std::launch::async, [] { FcInit(); });
}
