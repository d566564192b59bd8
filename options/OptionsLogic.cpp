#include "options/OptionsLogic.h"

#include "app/Settings.h"

namespace verbix {
namespace {

// Appends the write of an integer setting.
void AddWrite(OptionsPlan& plan, const settings::IntSetting& s, int value) {
    plan.effects.push_back(OptionEffect{OptionEffect::Write, s.section, s.name, value});
}

void AddAction(OptionsPlan& plan, OptionEffect::Kind kind, int value = 0) {
    plan.effects.push_back(OptionEffect{kind, std::string(), std::string(), value});
}

}  // namespace

OptionValues InitialPageValues(const OptionValues& running, const RestartValues& next, bool preloadExists) {
    OptionValues page = running;
    page.useMDI = next.useMDI;
    page.bitmapMenu = next.bitmapMenu;
    page.useRichEdit20 = next.useRichEdit20;
    page.fullCaption = next.fullCaption;
    // In MDI both title options keep their running values, so shown and page agree on them and
    // PlanOptions writes nothing. A stored onlyFilename of 1 thus survives a visit to the sheet.
    if (!running.useMDI) {
        page.onlyFilename = next.onlyFilename;
        page.titlePrefix = next.titlePrefix;
    }
    page.preload = preloadExists;
    return page;
}

OptionsPlan PlanOptions(const OptionValues& running, const OptionValues& shown, const OptionValues& page) {
    namespace G = settings::General;
    OptionsPlan plan;
    plan.running = running;
    OptionValues& now = plan.running;

    // A setting the running program uses at once: stored and written when it changed.
    auto applyNow = [&](bool OptionValues::*member, const settings::IntSetting& s) {
        if (page.*member == running.*member) return false;
        now.*member = page.*member;
        AddWrite(plan, s, page.*member);
        return true;
    };
    // A setting only the next start reads: written when it differs from what was shown.
    auto applyAtRestart = [&](bool OptionValues::*member, const settings::IntSetting& s) {
        if (page.*member == shown.*member) return;
        AddWrite(plan, s, page.*member);
        plan.restart = true;
    };

    applyNow(&OptionValues::minimizeToTray, G::MinimizeToTray);
    if (page.useMDI != shown.useMDI) {
        AddWrite(plan, G::UseMDI, page.useMDI);
        // Back to the mode of this run, the bar layout saved by this mode fits again.
        AddWrite(plan, G::LoadToolbarPositions, page.useMDI == running.useMDI ? 1 : 0);
        plan.restart = true;
    }
    if (applyNow(&OptionValues::flatToolbar, G::FlatToolbar)) AddAction(plan, OptionEffect::ToggleFlatToolbars);
    applyAtRestart(&OptionValues::bitmapMenu, G::BitmapMenu);
    if (page.alwaysOnTop != running.alwaysOnTop) {
        now.alwaysOnTop = page.alwaysOnTop;
        AddAction(plan, OptionEffect::SetTopMost, page.alwaysOnTop);
    }
    if (applyNow(&OptionValues::rememberPosition, G::RememberPosition) && page.rememberPosition)
        AddAction(plan, OptionEffect::StorePosition);
    applyNow(&OptionValues::reuseInstance, G::ReuseInstance);
    applyNow(&OptionValues::fileNotification, G::AutoUpdate);
    applyNow(&OptionValues::mdiMaximize, G::MDIMaximize);
    applyNow(&OptionValues::startWithEmpty, G::StartWithEmpty);
    if (page.preload != shown.preload) {
        now.preload = page.preload;
        AddAction(plan, OptionEffect::SetPreload, page.preload);
    }
    // The Save page is written whether it changed or not.
    now.autoSave = page.autoSave;
    now.createBackup = page.createBackup;
    now.autoSaveMinutes = page.autoSaveMinutes;
    now.recovery = page.recovery;
    AddWrite(plan, settings::Save::AutoSaveTime, page.autoSaveMinutes);
    AddWrite(plan, settings::Save::AutoSave, page.autoSave);
    AddWrite(plan, settings::Save::CreateBackup, page.createBackup);
    AddWrite(plan, settings::Save::Recovery, page.recovery);
    applyAtRestart(&OptionValues::fullCaption, G::FullCaption);
    applyAtRestart(&OptionValues::onlyFilename, G::OnlyFilename);
    applyAtRestart(&OptionValues::titlePrefix, G::TitlePrefix);
    applyAtRestart(&OptionValues::useRichEdit20, G::UseRichEdit20);
    applyNow(&OptionValues::plainHTMLHelp, G::PlainHTMLHelp);
    if (plan.restart) AddAction(plan, OptionEffect::RestartMessage);
    return plan;
}

}  // namespace verbix
