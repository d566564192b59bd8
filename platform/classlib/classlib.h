// The class library stand-in: everything the editor takes from its application
// framework, in one include.
//
// How the library is organised: one folder per layer, each including only from itself
// and the layers below it: core < window < dialogs < docview < bars < print < inet.
// - Base (core/): AfxTypes.h (system headers, private messages, CPoint/CSize/CRect), CString,
//   CObject/CRuntimeClass (DECLARE_DYNAMIC, DECLARE_DYNCREATE, RUNTIME_CLASS), exceptions
//   (thrown by pointer, freed with Delete()), CPtrList and arrays, CTime/COleDateTime,
//   CFile/CStdioFile/CFileStatus, CArchive; AfxCore.h holds the global functions of the
//   base (resources, framework strings, formatting, message boxes, paths).
// - Messages (window/): CCmdTarget holds a message map, a static table per class chained to its
//   base class's (CCmdTarget.h); the entry macros (MessageMap.h) bind each message or
//   command to a member function through a thunk that calls it with its real signature,
//   so a mismatch is a compile error. CCmdUI enables, checks and relabels items.
// - Windows (window/): CWnd binds an HWND (a creation hook subclasses every window the library
//   creates before its first message), dispatches through the maps, reflects control
//   notifications back to the control (ON_NOTIFY_REFLECT, ON_CONTROL_REFLECT) and never
//   lets a C++ exception leave the window procedure. CWinThread (the message loop and
//   what windows ask of the application), CMenu, CDC and GDI objects, the standard and
//   common controls, CRichEditCtrl, dialog data exchange (DDX_/DDV_), COleDataObject.
// - Dialogs (dialogs/): CDialog, the common dialogs (file, font, find/replace, print,
//   page setup) and property sheets.
// - Document/view (docview/): CWinApp (message loop, idle processing, profile, command line,
//   recent files), CDocManager and the document templates (SDI and MDI) that create
//   document, frame and view from one resource set, CDocument and CRichEditDoc, CView,
//   CCtrlView and CRichEditView (the view window is the rich edit control), CFrameWnd,
//   CMDIFrameWnd and CMDIChildWnd; AfxGlobals.h adds the application object's functions.
// - Control bars (bars/): CControlBar, CDockBar and the floating CMiniDockFrameWnd,
//   CToolBar, CStatusBar, CDialogBar, and the frame's docking and bar state.
// - Printing (print/): the pages' layout and printing of CRichEditView, print preview.
// - Internet (inet/): CInternetSession and its files over WinInet.
// - Routing: a command goes to the active view, then its document (and template), then
//   the frame, then the application. Popup menus are updated when they open (items
//   without any handler are greyed); frames and views get WM_IDLEUPDATECMDUI at idle;
//   accelerators of disabled commands are swallowed.
// - The library's WinMain (docview/AppMain.cpp) drives the one global CWinApp object.
// - Framework strings (prompts, data exchange messages) come from classlib.rc when the
//   program's resource script includes it, else from built-in English texts.
#pragma once

#include "AfxTypes.h"
#include "CString.h"
#include "CObject.h"
#include "CException.h"
#include "Collections.h"
#include "CTime.h"
#include "CFile.h"
#include "CArchive.h"
#include "AfxCore.h"
#include "CCmdTarget.h"
#include "MessageMap.h"
#include "CMenu.h"
#include "CDC.h"
#include "CImageList.h"
#include "CWnd.h"
#include "CWinThread.h"
#include "AfxWindow.h"
#include "Controls.h"
#include "CommonCtrls.h"
#include "CCheckListBox.h"
#include "CSliderCtrl.h"
#include "CRichEditCtrl.h"
#include "DataExchange.h"
#include "CDialog.h"
#include "CommonDialogs.h"
#include "CPropertySheet.h"
#include "CPageSetupDialog.h"
#include "CPreviewView.h"
#include "COleDataObject.h"
#include "CDocument.h"
#include "CRichEditDoc.h"
#include "CView.h"
#include "CRichEditView.h"
#include "CFrameWnd.h"
#include "CMDIFrameWnd.h"
#include "CControlBar.h"
#include "CDockBar.h"
#include "CMiniDockFrameWnd.h"
#include "CDialogBar.h"
#include "CToolBar.h"
#include "CStatusBar.h"
#include "CDocTemplate.h"
#include "CDocManager.h"
#include "CCommandLineInfo.h"
#include "CRecentFileList.h"
#include "CWinApp.h"
#include "CInternetSession.h"
#include "AfxGlobals.h"
