#pragma once
// A form's place on the screen kept between runs in the host's settings store: one value per
// form, named after it ("frmPageview.Placement": "left,top,width,height", twips, the window's
// client area). Restored before the form shows, a kept place replaces the form's start-up
// position, and the front end moves a place no screen shows now back onto one; a fixed-size form
// takes back its place only. A stored value that cannot be read is passed over: the form opens
// where its start-up position puts it. Without a main window (a viewer started on its own)
// nothing is kept. A store that fails is shown through the error dialog and the form goes on: its
// place is a convenience, never a reason not to show it.

#include "interfaces/MainWindow.h"
#include "interfaces/Session.h"

#include "controls/Form.h"

namespace OxCliCmn {

void RestorePlacement(controls::Form& form, const com::Ptr<ox::MainWindow>& mainWindow,
                      const com::Ptr<ox::Session>& session);
void KeepPlacement(const controls::Form& form, const com::Ptr<ox::MainWindow>& mainWindow,
                   const com::Ptr<ox::Session>& session);

}  // namespace OxCliCmn
