// The program's one printer, made when it is first needed: making a QPrinter
// connects to the print system, which costs start-up time in a session that
// never prints. Once made it stays, and keeps the settings chosen in the
// printer dialog for later jobs.
#pragma once

#include <QPrinter>

#include <memory>

class LazyPrinter
{
public:
    QPrinter& printer()
    {
        if (!made)
            made = std::make_unique<QPrinter>(QPrinter::HighResolution);
        return *made;
    }

private:
    std::unique_ptr<QPrinter> made;
};
