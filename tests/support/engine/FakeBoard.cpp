/*
 * Implements the recording board. Each BoardPort call appends one line to the shared transcript
 * and names the control as Name() spells it. The calls whose results the engine reads back keep
 * their state in maps keyed by that same name: captions, visibility, panel text, font sizes and
 * loaded forms. Reads come from those maps with defaults, either empty text or a font size of 10.
 */
#include "tests/support/engine/FakeBoard.h"

#include <cstdio>

namespace zarle::testing {

namespace {

// The pile's name followed by its index in parentheses, so index 3 gives "<name>(3)".
std::string PileName(Pics pics, int index) {
    return std::string(PicsName(pics)) + "(" + std::to_string(index) + ")";
}

// Only these families are control arrays whose transcript names carry the index; for any other
// family the index is dropped from the name.
bool IsArray(Ctl family) {
    switch (family) {
    case Ctl::Picture7:
    case Ctl::Picture1:
    case Ctl::Picture2:
    case Ctl::Picture3:
    case Ctl::PicCenter:
    case Ctl::Label9:
    case Ctl::LblWild:
    case Ctl::Label3:
    case Ctl::Stack: return true;
    default: return false;
    }
}

// Upper-case hex with no padding after "&H": 255 gives "&HFF". The buffer holds "&H", up to eight
// digits and the terminator.
std::string Hex(uint32_t color) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "&H%X", color);
    return buffer;
}

} // namespace

std::string FakeBoard::Name(ControlId control) {
    std::string name = ControlName(control.family);
    // For an array family, index 1 of Label9 becomes "Label9(1)".
    if (IsArray(control.family)) name += "(" + std::to_string(control.index) + ")";
    return name;
}

void FakeBoard::SetCaption(ControlId control, std::string_view text) {
    // Keyed by name, so two ids that Name() spells alike share one entry.
    Captions[Name(control)] = std::string(text);
    t_.Add(Name(control) + " = " + Quoted(text));
}

std::string FakeBoard::CaptionOf(ControlId control) const {
    const auto caption = Captions.find(Name(control));
    return caption == Captions.end() ? std::string() : caption->second;
}

void FakeBoard::SetVisible(ControlId control, bool visible) {
    Visible[Name(control)] = visible;
    t_.Add((visible ? "Show " : "Hide ") + Name(control));
}

void FakeBoard::SetEnabled(ControlId control, bool enabled) {
    // Only recorded: no state is kept, so nothing can be read back about enabling.
    t_.Add((enabled ? "Enable " : "Disable ") + Name(control));
}

void FakeBoard::SetBackColor(ControlId control, uint32_t color) {
    t_.Add("BackColor " + Name(control) + " = " + Hex(color));
}

void FakeBoard::SetToolTip(ControlId control, std::string_view text) {
    t_.Add("ToolTip " + Name(control) + " = " + Quoted(text));
}

void FakeBoard::SetBorderStyle(ControlId control, int style) {
    t_.Add("BorderStyle " + Name(control) + " = " + std::to_string(style));
}

void FakeBoard::SetFontSize(ControlId control, int points) {
    fontSizes_[Name(control)] = points;
    t_.Add("FontSize " + Name(control) + " = " + std::to_string(points));
}

int FakeBoard::FontSize(ControlId control) {
    const auto found = fontSizes_.find(Name(control));
    // A control never given a size reads as 10 points.
    return found == fontSizes_.end() ? 10 : found->second;
}

void FakeBoard::ClearPicture(ControlId control) {
    t_.Add("ClearPicture " + Name(control));
}
void FakeBoard::Refresh(ControlId control) {
    t_.Add("Refresh " + Name(control));
}
void FakeBoard::BringToFront(ControlId control) {
    t_.Add("ZOrder " + Name(control));
}

void FakeBoard::MoveTo(ControlId control, int left, int top) {
    t_.Add("MoveTo " + Name(control) + " " + std::to_string(left) + "," + std::to_string(top));
}

void FakeBoard::SetPanelText(int panel, std::string_view text) {
    // The last text set for each panel number; PanelText gives empty text for a panel never set.
    Panels[panel] = std::string(text);
    t_.Add("Panel(" + std::to_string(panel) + ") = " + Quoted(text));
}

std::string FakeBoard::PanelText(int panel) const {
    const auto text = Panels.find(panel);
    return text == Panels.end() ? std::string() : text->second;
}

void FakeBoard::SetPanelToolTip(int panel, std::string_view text) {
    t_.Add("PanelToolTip(" + std::to_string(panel) + ") = " + Quoted(text));
}

void FakeBoard::ShowCard(Pics pics, int index, int card, int mode) {
    // Card id and mode are written as plain numbers.
    t_.Add("ShowCard " + PileName(pics, index) + " id=" + std::to_string(card) +
           " mode=" + std::to_string(mode));
}

void FakeBoard::AnimateCard(Pics srcPics, int srcIndex, Pics dstPics, int dstIndex) {
    t_.Add("AnimateCard " + PileName(srcPics, srcIndex) + " -> " + PileName(dstPics, dstIndex));
}

void FakeBoard::DealCardFlight(Pics pics, int slot, int card, int mode) {
    t_.Add("DealCard " + PileName(pics, slot) + " id=" + std::to_string(card) +
           " mode=" + std::to_string(mode));
}

void FakeBoard::EnablePic(Pics pics, bool enable, int first, int last) {
    t_.Add(std::string("EnablePic ") + PicsName(pics) + (enable ? " True " : " False ") +
           std::to_string(first) + " " + std::to_string(last));
}

bool FakeBoard::IsFormLoaded(std::string_view formName) {
    // Reports only what the test put in LoadedForms, less what UnloadForm has since removed.
    return LoadedForms.count(std::string(formName)) != 0;
}

void FakeBoard::UnloadForm(std::string_view formName) {
    // Unloading a form that is not loaded still adds its line to the transcript.
    LoadedForms.erase(std::string(formName));
    t_.Add("Unload " + std::string(formName));
}

} // namespace zarle::testing
