// Recovery copies of unsaved work: while a document has unsaved changes, a copy of its text
// and its state is kept in the user's profile folder, written by a worker thread through a
// temporary file; the copies of a process that ended without closing its documents are
// offered at the next start.
#pragma once
#include "classlib.h"

class CVerbixDoc;

namespace verbix {
namespace recovery {

// Turns the copies on or off for this process (the profile value); off deletes this
// process's copies.
void Enable(BOOL enabled);
BOOL IsEnabled();

// The document's text changed (its modified flag was set).
void NoteChange(CVerbixDoc* doc);
// The document is saved, unmodified again or closed: its copy is deleted.
void Forget(CVerbixDoc* doc);
// The frame's timer: writes the copies that are due, deletes those of documents that are no
// longer modified, and tells once on the status line when copies cannot be written.
void Tick(CFrameWnd* frame);
// A clean end (also of the session): the worker stops and this process's copies go.
void Shutdown();

// At start-up: offers the copies of processes that no longer run, and opens those the user
// takes. In SDI only the most recent one is opened into the single document `sdiDoc`; the
// rest stay for the next start. When there is something to offer, `frameToShow` (if not yet
// visible) is shown first. Returns the number of documents recovered.
int OfferAtStart(BOOL mdi, CDocument* sdiDoc, CWnd* frameToShow, int nCmdShow);

}  // namespace recovery
}  // namespace verbix
