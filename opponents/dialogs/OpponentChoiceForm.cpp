/*
 * Fills and keeps in step the list controls both opponents setup windows share. FillOpponentLists
 * refills the comment-set list through FillCommentList, then the personality list from the game
 * state, then clears the change flags and runs the opponent-count handler. SaveOpponentChoice
 * selects a seat's stored comment set in the list, adding a set made since the list was filled, or
 * falling back to the default when its file is gone.
 */
#include "opponents/dialogs/OpponentChoiceForm.h"
#include "platform/units/QtText.h"

#include "opponents/CommentSets.h"
#include "opponents/DataFiles.h"
#include "opponents/Personalities.h"
#include "base/text/VbText.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>

namespace zarle {

void FillCommentList(OpponentChoiceForm& frm, const ProfileState& profile) {
    frm.CboComment->clear();
    // The default set is kept first and the no-comments entry last, since SaveOpponentChoice
    // selects them by index 0 and count() - 1.
    frm.CboComment->addItem(Q(DefaultCommentSet));
    for (const std::string& set : profile.CommentFiles) frm.CboComment->addItem(Q(set));
    frm.CboComment->addItem(Q(NoCommentSet));
}

void FillOpponentLists(OpponentChoiceForm& frm, GameState& s, ProfileState& profile,
                       std::string_view netPersonality) {
    FillCommentList(frm, profile);

    frm.CboOpponent->clear();
    for (const std::string& name : s.Personalities[1]) frm.CboOpponent->addItem(Q(name));
    // A stored index past the refilled list, such as 5 with three names, falls back to the first
    // personality.
    if (profile.PersonalityIdx < 0 || profile.PersonalityIdx >= frm.CboOpponent->count())
        profile.PersonalityIdx = 0;
    if (s.NetMode != 0 && !netPersonality.empty())
        frm.CboOpponent->setCurrentText(Q(netPersonality));
    else
        frm.CboOpponent->setCurrentIndex(profile.PersonalityIdx);

    frm.ChangedSetting = false;
    if (s.NetMode == 0) frm.ChangedPerson = false;
    // Two players select button 0 and four select button 2; other counts are clamped into that
    // range.
    const int index = std::clamp<int>(s.NumPlayers - 2, 0, 2);
    frm.Option1[index]->setChecked(true);
    // setChecked does not emit clicked, so the handler is called directly to apply the count.
    frm.Option1_Click(index);
    frm.cmdDone->setEnabled(true);
}

void SaveOpponentChoice(OpponentChoiceForm& frm, SetupSession& session, int seat) {
    GameState& s = session.Game();
    ProfileState& profile = session.Profile();
    std::string& set = profile.PlayerRec.Seats[seat].Comments;
    set = Trim(set);
    if (set == DefaultCommentSet) {
        frm.CboComment->setCurrentIndex(0);
    } else if (set == NoCommentSet) {
        frm.CboComment->setCurrentIndex(frm.CboComment->count() - 1);
    } else {
        if (FindDataFile(std::filesystem::path(s.AppPath) / "users",
                         set + std::string(CommentSetExtension))) {
            // A set made since the list was filled joins it before "No Comments".
            int at = frm.CboComment->findText(Q(set), Qt::MatchFixedString);
            if (at < 0) {
                // Inserting at count() - 1 places the set just before the no-comments entry,
                // keeping that entry last.
                at = frm.CboComment->count() - 1;
                frm.CboComment->insertItem(at, Q(set));
            }
            frm.CboComment->setCurrentIndex(at);
        } else {
            // The profile itself is changed and written, not only the list shown.
            set = DefaultCommentSet;
            frm.CboComment->setCurrentIndex(0);
            session.WriteProfile();
        }
    }
}

} // namespace zarle
