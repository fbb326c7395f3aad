#include "ModeSelection.h"

#include "ExamplePictures.h"
#include "MainForm.h"
#include "PicturePane.h"
#include "SearchMode.h"
#include "StatusLine.h"

#include <QButtonGroup>

ModeSelection::ModeSelection(MainForm& form_, QObject* parent) : QObject(parent), form(form_)
{
    form.Search_Example->setPicture(ExamplePictures::crosswords());
    form.Search_Example->setAccessibleDescription(searchModeTexts(CrosswordsMode).pictureText);
    // A click, an access key and an arrow key inside the group all click the
    // button, so each selection is handled once. Clicking the selected button
    // again runs the handler again, as any click of an option button does.
    connect(form.Search_Mode_Group, &QButtonGroup::idClicked, this, &ModeSelection::select);
}

void ModeSelection::select(int index)
{
    if (index < 0 || index >= searchModeCount)
        return;
    const SearchModeTexts& texts = searchModeTexts(index);
    form.Status_Bar->setText(texts.selectedStatus);
    // A missing or unreadable file leaves the box empty; the status text already
    // names the new mode, which does not depend on its picture.
    form.Search_Example->setPicture(QImage(texts.pictureFile));
    form.Search_Example->setAccessibleDescription(texts.pictureText);
    emit selected(index);
}
