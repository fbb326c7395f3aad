// The help viewer, behind an interface so that tests can see which topic was
// asked for.
#pragma once

class HelpViewer
{
public:
    virtual ~HelpViewer() = default;

    // Opens the program's help file at the topic of a context number.
    virtual void showContext(int contextNumber) = 0;
    // Opens the program's help file at its contents topic.
    virtual void showContents() = 0;
};
