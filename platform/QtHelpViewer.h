// The real help viewer: shows the help file "Lexorin.hlp" of the current
// directory in a HelpWindow. The file is HTML; each topic starts at an anchor:
// "contents" for the contents topic and "context-N" for context number N.
#pragma once

#include "HelpViewer.h"

#include <QString>

#include <memory>

class Dialogs;
class HelpWindow;

class QtHelpViewer final : public HelpViewer
{
public:
    // A missing help file is reported through `dialogs`.
    explicit QtHelpViewer(Dialogs& dialogs);
    ~QtHelpViewer() override;

    void showContext(int contextNumber) override;
    void showContents() override;

    // The window, once a topic has been shown; null before.
    HelpWindow* window() const { return helpWindow.get(); }

private:
    void showTopic(const QString& anchor);

    Dialogs& dialogs;
    std::unique_ptr<HelpWindow> helpWindow;
};
