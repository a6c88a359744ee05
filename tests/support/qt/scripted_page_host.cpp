/*
 * Logs each page or picture as an event, then hands it to the callback set for it.
 */
#include "tests/support/qt/scripted_page_host.h"

#include <QApplication>
#include <QDialog>

void ScriptedPageHost::showPage(QDialog& page)
{
    const std::string name = page.metaObject()->className();
    events.push_back({HostEvent::Kind::Page, name});
    page.show();
    QApplication::processEvents();
    auto it = onPage.find(name);
    // Processing events may already have closed the page, in which case its callback is skipped.
    if (it != onPage.end() && page.isVisible()) it->second(page);
    page.hide();
    QApplication::processEvents();
}

void ScriptedPageHost::showPicture(SESSION& S, const PICTURE& picture)
{
    events.push_back({HostEvent::Kind::Plot, picture.caption});
    if (onPicture) onPicture(S, picture);
}
