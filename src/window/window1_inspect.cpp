/*
 * Sets up the window's inspectors. Each readout field follows one large area, and both area
 * inspectors share a single change-link object built from the two areas.
 */
#include "window/window1.h"

#include "textarea/mytextarea.h"
#include "window/areainspector.h"
#include "window/changelinks.h"
#include "window/readoutinspector.h"

void Window1::createInspectors()
{
    new ReadoutInspector(mEditField3, mEditField1, this);
    new ReadoutInspector(mEditField4, mEditField2, this);
    // Built before the area inspectors, which take it as an argument.
    mChangeLinks = new ChangeLinks(mEditField1, mEditField2, this);
    new AreaInspector(mEditField1, AreaInspector::Side::Target, mChangeLinks, this);
    new AreaInspector(mEditField2, AreaInspector::Side::Result, mChangeLinks, this);
}
