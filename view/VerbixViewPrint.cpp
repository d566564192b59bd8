// The editing view's printing: the selection as a print job, Page Setup in the user's units,
// and the print preview with its own view class.
#include "view/VerbixView.h"

#include "app/Profile.h"
#include "app/VerbixApp.h"
#include "resource.h"
#include "view/MyPreviewView.h"
#include "view/PageSetupLogic.h"

namespace {

// Units per inch of the user's measurement system (LOCALE_IMEASURE "1": U.S.).
int UserUnitsPerInch() {
    char measure[10] = {};
    if (!GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, measure, sizeof measure)) measure[0] = 0;
    return verbix::UnitsPerInch(measure);
}

}  // namespace

// The selection is read first; "Selection" is offered and preselected only when it is not empty.
BOOL CVerbixView::OnPreparePrinting(CPrintInfo* pInfo) {
    GetRichEditCtrl().GetSel(m_lPrintStart, m_lPrintEnd);
    // Select All may end past the last position: keep both ends inside the text.
    long end = GetTextEnd();
    if (m_lPrintStart > m_lPrintEnd) std::swap(m_lPrintStart, m_lPrintEnd);
    if (m_lPrintEnd < 0 || m_lPrintEnd > end) m_lPrintEnd = end;
    if (m_lPrintStart < 0 || m_lPrintStart > end) m_lPrintStart = end;
    pInfo->m_pPD->m_pd.Flags |= PD_NOPAGENUMS;
    if (m_lPrintStart != m_lPrintEnd) {
        pInfo->m_pPD->m_pd.Flags &= ~PD_NOSELECTION;
        pInfo->m_pPD->m_pd.Flags |= PD_SELECTION;
    }
    BOOL result = DoPreparePrinting(pInfo);
    m_bPrintSelection = (pInfo->m_pPD->m_pd.Flags & PD_SELECTION) != 0;
    return result;
}

void CVerbixView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    CRichEditView::OnBeginPrinting(pDC, pInfo);
    if (m_bPrintSelection) m_aPageStart[0] = (DWORD)m_lPrintStart;
}

// A selection job prints from each page's start up to the selection's end and ends with the
// page that reaches it (or with a page that placed nothing).
void CVerbixView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    if (!m_bPrintSelection) {
        CRichEditView::OnPrint(pDC, pInfo);
        return;
    }
    UINT page = pInfo->m_nCurPage;
    if (page == 0 || page > (UINT)m_aPageStart.GetSize()) {
        pInfo->m_bContinuePrinting = FALSE;
        return;
    }
    long start = (long)m_aPageStart[(int)page - 1];
    m_lPrintStart = PrintPage(pDC, start, m_lPrintEnd);
    if (m_lPrintStart >= m_lPrintEnd || m_lPrintStart <= start) pInfo->SetMaxPage(page);
    else if (page == (UINT)m_aPageStart.GetSize()) m_aPageStart.Add((DWORD)m_lPrintStart);
}

// Page Setup: the margins in thousandths of an inch or hundredths of a millimetre, always
// through multiples of 10 units; refused when they are negative or leave no room on the paper.
void CVerbixView::OnFilePageSetup() {
    CPageSetupDialog dlg(PSD_MARGINS, nullptr);
    const int perInch = UserUnitsPerInch();
    dlg.m_psd.Flags |= PSD_MARGINS | (perInch == 1000 ? PSD_INTHOUSANDTHSOFINCHES : PSD_INHUNDREDTHSOFMILLIMETERS);
    dlg.m_psd.rtMargin.left = verbix::TwipsToUnits(m_rectMargin.left, perInch);
    dlg.m_psd.rtMargin.top = verbix::TwipsToUnits(m_rectMargin.top, perInch);
    dlg.m_psd.rtMargin.right = verbix::TwipsToUnits(m_rectMargin.right, perInch);
    dlg.m_psd.rtMargin.bottom = verbix::TwipsToUnits(m_rectMargin.bottom, perInch);
    PRINTDLGA defaults = {};
    defaults.lStructSize = sizeof defaults;
    if (AfxGetApp()->GetPrinterDeviceDefaults(&defaults)) {
        dlg.m_psd.hDevMode = defaults.hDevMode;
        dlg.m_psd.hDevNames = defaults.hDevNames;
    }
    if (dlg.DoModal() != IDOK) return;

    const RECT& m = dlg.m_psd.rtMargin;
    if (!verbix::MarginsFit(m.left, m.top, m.right, m.bottom, dlg.m_psd.ptPaperSize.x, dlg.m_psd.ptPaperSize.y)) {
        AfxMessageBox(IDS_MARGINS_NO_ROOM, MB_OK | MB_ICONEXCLAMATION);
        // Nothing changes: handles the dialog made anew are given back.
        if (dlg.m_psd.hDevMode && dlg.m_psd.hDevMode != defaults.hDevMode) GlobalFree(dlg.m_psd.hDevMode);
        if (dlg.m_psd.hDevNames && dlg.m_psd.hDevNames != defaults.hDevNames) GlobalFree(dlg.m_psd.hDevNames);
        return;
    }
    m_rectMargin = CRect(verbix::UnitsToTwips(m.left, perInch), verbix::UnitsToTwips(m.top, perInch),
                         verbix::UnitsToTwips(m.right, perInch), verbix::UnitsToTwips(m.bottom, perInch));
    // The dialog may hand back the very handles it got: only changed ones are freed.
    AfxGetApp()->SelectPrinter(dlg.m_psd.hDevNames, dlg.m_psd.hDevMode);
    settings::Margins margins;
    margins.left = m_rectMargin.left;
    margins.top = m_rectMargin.top;
    margins.right = m_rectMargin.right;
    margins.bottom = m_rectMargin.bottom;
    auto bytes = settings::EncodeMargins(margins);
    AfxGetApp()->WriteProfileBinary(settings::General::Margin.section, settings::General::Margin.name, bytes.data(),
                                    (UINT)bytes.size());
}


// Print Preview with the preview bar 236 and our preview view; "Command failed." when it
// cannot start (no printer).
void CVerbixView::OnFilePrintPreview() {
    CPrintPreviewState* pState = new CPrintPreviewState;
    if (!DoPrintPreview(IDD_PREVIEW_BAR, this, RUNTIME_CLASS(CMyPreviewView), pState)) {
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
        delete pState;
    }
}

// The job's pages: the selection's when "Selection" is in effect.
UINT CVerbixView::CountPrintedPages(CDC* pDC, CPrintInfo* pInfo) {
    if (!m_bPrintSelection) return CRichEditView::CountPrintedPages(pDC, pInfo);
    return CountPages(pDC, m_lPrintStart, m_lPrintEnd);
}
