// Blank forms for writing records by hand, drawn in the record-sheet colour
// (settings.userColor2): user accounts, applications, an address book and credit
// cards as stacks of identical ruled blocks, and one meeting-minutes form.
#pragma once

#include "PageContext.h"

// Web-site accounts: site, URL, user ID and password, a note.
void Canvas014(const PageContext& page);
// Software: name, product ID, user ID and password, a note.
void Canvas015(const PageContext& page);
// Addresses: name, address, two phones and a fax, two e-mail addresses.
void Canvas016(const PageContext& page);
// Meeting minutes: date, agenda and attendees, the body, open issues.
void Canvas017(const PageContext& page);
// Credit cards: kind, number, holder and expiry date, two contacts.
void Canvas022(const PageContext& page);
