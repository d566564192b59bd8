// CRichEditView's printing: pages laid out by our own line breaker (PrintLayoutLogic), measured
// on the attribute context and drawn on the output context with the measured advances, so that
// paper and preview break alike. The control's own page formatting is not used.
#include "CRichEditView.h"

#include <string>
#include <type_traits>
#include <vector>

#include "PrintLayoutLogic.h"
#include "platform/win/Scoped.h"

namespace {

// Margins used when the stored ones leave no room for a line, in twips.
constexpr int kFallbackMargin = 400;
// Bytes of text fetched from the control for a page at first; doubled while a page needs more.
constexpr long kFirstFetch = 16384;
// Default distance of tab stops, in twips.
constexpr int kDefaultTab = 720;

// The control's character format as a font for the resolution of hAttrib.
HFONT CreatePrintFont(const CHARFORMATA& cf, HDC hAttrib) {
    LOGFONTA lf = {};
    lf.lfHeight = -::MulDiv(cf.yHeight > 0 ? cf.yHeight : 200, ::GetDeviceCaps(hAttrib, LOGPIXELSY), 1440);
    lf.lfWeight = (cf.dwEffects & CFE_BOLD) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (cf.dwEffects & CFE_ITALIC) ? 1 : 0;
    lf.lfUnderline = (cf.dwEffects & CFE_UNDERLINE) ? 1 : 0;
    lf.lfStrikeOut = (cf.dwEffects & CFE_STRIKEOUT) ? 1 : 0;
    lf.lfCharSet = cf.bCharSet;
    lf.lfPitchAndFamily = cf.bPitchAndFamily;
    lstrcpynA(lf.lfFaceName, cf.szFaceName, LF_FACESIZE);
    return ::CreateFontIndirectA(&lf);
}

BOOL TextExtentEx(HDC hDC, const char* s, int n, int* ends, SIZE* size) {
    return ::GetTextExtentExPointA(hDC, s, n, 0, nullptr, ends, size);
}
BOOL TextExtentEx(HDC hDC, const wchar_t* s, int n, int* ends, SIZE* size) {
    return ::GetTextExtentExPointW(hDC, s, n, 0, nullptr, ends, size);
}
BOOL TextOutAt(HDC hDC, int x, int y, const char* s, UINT n, const int* dx) {
    return ::ExtTextOutA(hDC, x, y, 0, nullptr, s, n, const_cast<int*>(dx));
}
BOOL TextOutAt(HDC hDC, int x, int y, const wchar_t* s, UINT n, const int* dx) {
    return ::ExtTextOutW(hDC, x, y, 0, nullptr, s, n, const_cast<int*>(dx));
}

// The advance of each byte (or UTF-16 unit) of s on hDC.
template <typename Char>
void MeasureOn(HDC hDC, const Char* s, int n, int* advances) {
    std::vector<int> ends((size_t)n);
    SIZE size;
    // Without a fit count every end is filled in, whatever the extent.
    if (!TextExtentEx(hDC, s, n, ends.data(), &size)) {
        for (int i = 0; i < n; ++i) advances[i] = 0;
        return;
    }
    int prev = 0;
    for (int i = 0; i < n; ++i) {
        advances[i] = ends[(size_t)i] - prev;
        prev = ends[(size_t)i];
    }
}

// Draws the laid-out lines at (left, top) on hOut, in its logical units (the preview's
// context maps printer pixels onto the screen), each glyph at its measured advance.
template <typename Char>
void DrawLines(HDC hOut, const printlayout::Page& page, const Char* base, int left, int top, int lineHeight,
               COLORREF color) {
    int saved = ::SaveDC(hOut);
    ::SetTextColor(hOut, color);
    ::SetBkMode(hOut, TRANSPARENT);
    ::SetTextAlign(hOut, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    std::basic_string<Char> drawn;
    int y = top;
    for (const printlayout::Line& line : page.lines) {
        if (line.count > 0) {
            drawn.assign(base + line.start, (size_t)line.count);
            // Tabs, NUL bytes and other control characters print as blanks.
            for (Char& c : drawn)
                if ((unsigned)(typename std::make_unsigned<Char>::type)c < 0x20) c = ' ';
            TextOutAt(hOut, left, y, drawn.data(), (UINT)line.count, line.advances.data());
        }
        y += lineHeight;
    }
    ::RestoreDC(hOut, saved);
}

}  // namespace

// The position after the last character (a line break counts as the control counts it).
long CRichEditView::GetTextEnd() const { return m_ctrl.GetTextLengthEx(GTL_NUMCHARS | GTL_PRECISE); }

// Lays out (and with bOutput draws) the text from nIndexStart into rectLayout (twips, relative
// to the context's origin); returns the first position not placed. rectLayout.bottom becomes
// the bottom of the last line placed.
long CRichEditView::PrintInsideRect(CDC* pDC, RECT& rectLayout, long nIndexStart, long nIndexStop, BOOL bOutput) {
    long end = GetTextEnd();
    if (nIndexStop < 0 || nIndexStop > end) nIndexStop = end;
    if (nIndexStart < 0) nIndexStart = 0;
    if (nIndexStart >= nIndexStop) {
        rectLayout.bottom = rectLayout.top;
        return nIndexStart;
    }
    HDC hAttrib = pDC->m_hAttribDC ? pDC->m_hAttribDC : pDC->m_hDC;
    HDC hOut = pDC->m_hDC;
    const int dpiX = ::GetDeviceCaps(hAttrib, LOGPIXELSX), dpiY = ::GetDeviceCaps(hAttrib, LOGPIXELSY);

    CHARFORMATA cf = {};
    cf.cbSize = sizeof cf;
    m_ctrl.GetDefaultCharFormat(cf);
    verbix::ScopedGdiObject<HFONT> font(CreatePrintFont(cf, hAttrib));
    verbix::ScopedSelect selectAttrib(hAttrib, font);
    verbix::ScopedSelect selectOut(hOut, hOut != hAttrib ? font.Get() : nullptr);
    TEXTMETRICA tm = {};
    ::GetTextMetricsA(hAttrib, &tm);

    PARAFORMAT pf = {};
    pf.cbSize = sizeof pf;
    m_ctrl.GetParaFormat(pf);
    int tabTwips = (pf.cTabCount > 0 && (pf.rgxTabs[0] & 0xFFFFFF) > 0) ? (int)(pf.rgxTabs[0] & 0xFFFFFF) : kDefaultTab;

    const int left = ::MulDiv(rectLayout.left, dpiX, 1440), top = ::MulDiv(rectLayout.top, dpiY, 1440);
    printlayout::Box box;
    box.width = ::MulDiv(rectLayout.right, dpiX, 1440) - left;
    box.height = ::MulDiv(rectLayout.bottom, dpiY, 1440) - top;
    box.lineHeight = tm.tmHeight + tm.tmExternalLeading > 0 ? tm.tmHeight + tm.tmExternalLeading : 1;
    box.tabWidth = ::MulDiv(tabTwips, dpiX, 1440);
    const UINT codePage = CP_ACP;
    auto measure = [hAttrib](const char* s, int n, int* advances) { MeasureOn(hAttrib, s, n, advances); };
    auto measureWide = [hAttrib](const wchar_t* s, int n, int* advances) { MeasureOn(hAttrib, s, n, advances); };
    auto isLead = [codePage](unsigned char c) { return ::IsDBCSLeadByteEx(codePage, c) != 0; };

    // Fetch a window of the text; when the page reaches the window's end before the stop, the
    // page may need more: fetch twice as much and lay it out again.
    CString text;
    const char* base = nullptr;   // the text from nIndexStart on; positions relative to it
    const wchar_t* wideBase = nullptr;   // the same when the text is kept as UTF-16
    printlayout::Page page;
    if (m_bPrintWideKept && nIndexStop <= (long)m_strPrintWide.size()) {
        wideBase = m_strPrintWide.data() + nIndexStart;
        page = printlayout::LayoutPage(wideBase, 0, nIndexStop - nIndexStart, box, measureWide, bOutput != FALSE);
    } else if (m_bPrintTextKept && nIndexStop <= m_strPrintText.GetLength()) {
        base = m_strPrintText.GetString() + nIndexStart;
        page = printlayout::LayoutPage(base, 0, nIndexStop - nIndexStart, box, measure, isLead, bOutput != FALSE);
    } else {
        for (long fetch = kFirstFetch;; fetch *= 2) {
            long last = nIndexStart + fetch < nIndexStop ? nIndexStart + fetch : nIndexStop;
            long got = m_ctrl.GetTextRange((int)nIndexStart, (int)last, text);
            if (got <= 0) break;
            base = text.GetString();
            page = printlayout::LayoutPage(base, 0, got, box, measure, isLead, bOutput != FALSE);
            if (page.next < got || nIndexStart + got >= nIndexStop || last >= nIndexStop) break;
        }
    }

    if (bOutput) {
        COLORREF color = (cf.dwEffects & CFE_AUTOCOLOR) ? ::GetSysColor(COLOR_WINDOWTEXT) : cf.crTextColor;
        if (pDC->IsPrinting() && (cf.dwEffects & CFE_AUTOCOLOR)) color = RGB(0, 0, 0);
        if (wideBase) DrawLines(hOut, page, wideBase, left, top, box.lineHeight, color);
        else if (base) DrawLines(hOut, page, base, left, top, box.lineHeight, color);
    }
    rectLayout.bottom = rectLayout.top + ::MulDiv((int)page.lines.size() * box.lineHeight, 1440, dpiY);
    return nIndexStart + page.next;
}

// The rectangle of text on the page, in twips relative to the printable area's corner: the
// margins, or 400 twips each side when they leave no room for a line.
CRect CRichEditView::GetPrintRectOn(CDC* pDC) const {
    int offX = ::MulDiv(pDC->GetDeviceCaps(PHYSICALOFFSETX), 1440, pDC->GetDeviceCaps(LOGPIXELSX));
    int offY = ::MulDiv(pDC->GetDeviceCaps(PHYSICALOFFSETY), 1440, pDC->GetDeviceCaps(LOGPIXELSY));
    CRect rect = GetPrintRect();
    CHARFORMATA cf = {};
    cf.cbSize = sizeof cf;
    m_ctrl.GetDefaultCharFormat(cf);
    int lineTwips = cf.yHeight > 0 ? cf.yHeight : 200;
    if (rect.Width() <= 0 || rect.Height() < lineTwips || m_rectMargin.left < 0 || m_rectMargin.top < 0 ||
        m_rectMargin.right < 0 || m_rectMargin.bottom < 0) {
        rect = GetPageRect();
        rect.DeflateRect(kFallbackMargin, kFallbackMargin);
    }
    rect.OffsetRect(-offX, -offY);
    return rect;
}

// Prints one page from nIndexStart; returns the first character of the next page.
long CRichEditView::PrintPage(CDC* pDC, long nIndexStart, long nIndexStop) {
    CRect rect = GetPrintRectOn(pDC);
    return PrintInsideRect(pDC, rect, nIndexStart, nIndexStop, TRUE);
}

BOOL CRichEditView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

// The paper's size from the printer, and page 1 at the text's start.
void CRichEditView::OnBeginPrinting(CDC* pDC, CPrintInfo*) {
    int w = pDC->GetDeviceCaps(PHYSICALWIDTH), h = pDC->GetDeviceCaps(PHYSICALHEIGHT);
    if (w > 0 && h > 0)
        m_sizePaper = CSize(::MulDiv(w, 1440, pDC->GetDeviceCaps(LOGPIXELSX)), ::MulDiv(h, 1440, pDC->GetDeviceCaps(LOGPIXELSY)));
    m_aPageStart.RemoveAll();
    m_aPageStart.Add(0);
    KeepPrintText(TRUE);
}

// The job's text read from the control once: the control finds a position by walking from the
// start, so reading it page by page would grow with the square of the text's length. A control
// that hands out UTF-16 (EM_GETTEXTEX, a paragraph mark as the one position it takes) gives
// every character as the screen shows it; in the ANSI code page a character without a form
// there would print as "?".
void CRichEditView::KeepPrintText(BOOL bKeep) {
    m_strPrintText.Empty();
    m_bPrintTextKept = FALSE;
    std::wstring().swap(m_strPrintWide);
    m_bPrintWideKept = FALSE;
    if (!bKeep) return;
    long end = GetTextEnd();
    if (end > 0) {
        m_strPrintWide.assign((size_t)end + 1, L'\0');
        GETTEXTEX how = {(DWORD)(2 * ((size_t)end + 1)), GT_DEFAULT, 1200, nullptr, nullptr};
        LRESULT units = ::SendMessageA(m_ctrl.m_hWnd, EM_GETTEXTEX, (WPARAM)&how, (LPARAM)&m_strPrintWide[0]);
        m_bPrintWideKept = units == end;
        if (m_bPrintWideKept) {
            m_strPrintWide.resize((size_t)end);
            return;
        }
        std::wstring().swap(m_strPrintWide);
    }
    long got = m_ctrl.GetTextRange(0, (int)end, m_strPrintText);
    m_bPrintTextKept = got == end;
    if (!m_bPrintTextKept) m_strPrintText.Empty();
}

void CRichEditView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    // Printing stops after the page that reached the end of the text.
    if (pInfo && pDC->IsPrinting() && pInfo->m_nCurPage > (UINT)m_aPageStart.GetSize()) pInfo->m_bContinuePrinting = FALSE;
}

// One page from its recorded start; records the next page's start, or ends the job at the
// text's end or at a page that placed nothing.
void CRichEditView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    UINT page = pInfo->m_nCurPage;
    if (page == 0 || page > (UINT)m_aPageStart.GetSize()) {
        pInfo->m_bContinuePrinting = FALSE;
        return;
    }
    long start = (long)m_aPageStart[(int)page - 1];
    long next = PrintPage(pDC, start, -1);
    if (next > start && next < GetTextEnd()) {
        if (page == (UINT)m_aPageStart.GetSize()) m_aPageStart.Add((DWORD)next);
    } else {
        pInfo->SetMaxPage(page);
    }
}

void CRichEditView::OnEndPrinting(CDC*, CPrintInfo*) { KeepPrintText(FALSE); }

// Counts the pages of [nStart, nStop) without drawing and without touching the page list.
UINT CRichEditView::CountPages(CDC* pDC, long nStart, long nStop) {
    UINT pages = 0;
    long end = GetTextEnd();
    if (nStop < 0 || nStop > end) nStop = end;
    CRect rect = GetPrintRectOn(pDC);
    do {
        CRect r = rect;
        long next = PrintInsideRect(pDC, r, nStart, nStop, FALSE);
        ++pages;
        if (next <= nStart) break;
        nStart = next;
    } while (nStart < nStop);
    return pages;
}

// The job's pages from the first page's start to the text's end.
UINT CRichEditView::CountPrintedPages(CDC* pDC, CPrintInfo*) {
    return CountPages(pDC, m_aPageStart.GetSize() ? (long)m_aPageStart[0] : 0, -1);
}
