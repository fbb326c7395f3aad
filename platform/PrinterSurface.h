// The drawing surface of the printer. Lengths are twips (1/1440 inch) from the
// top-left corner of the page's printable area; texts are measured and drawn in
// the surface's current font.
#pragma once

class QString;

class PrinterSurface
{
public:
    virtual ~PrinterSurface() = default;

    // Width and height of the printable area.
    virtual double scaleWidth() const = 0;
    virtual double scaleHeight() const = 0;
    // Width of the text, and height of one line of it.
    virtual double textWidth(const QString& text) const = 0;
    virtual double textHeight(const QString& text) const = 0;

    // The name the print system files the next job under.
    virtual void setJobName(const QString& name) = 0;

    // Where the top-left corner of the next text goes.
    virtual void setCurrentX(double x) = 0;
    virtual void setCurrentY(double y) = 0;
    // Draws the text at the current position, which then moves to the start of
    // the next line.
    virtual bool printText(const QString& text) = 0;
    // Finishes the page; the next drawing goes onto a new page.
    virtual bool newPage() = 0;
    // Finishes the job and releases it to the printer. A page that a NewPage
    // directly before it left empty is not printed.
    virtual bool endDoc() = 0;
    // Drops the job begun so far: nothing of it reaches the printer.
    virtual void abortDoc() = 0;
};
