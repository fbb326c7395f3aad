// A help viewer that only records what it was asked to show.
#pragma once

#include "HelpViewer.h"

#include <QStringList>

class RecordingHelpViewer : public HelpViewer
{
public:
    void showContext(int contextNumber) override
    {
        requests.append(QStringLiteral("context %1").arg(contextNumber));
    }
    void showContents() override { requests.append(QStringLiteral("contents")); }

    QStringList requests;
};
