/*
 * Holds the help pages' table and the rules that move a TopicState from page to page. Each Page
 * has one PageDef row, found by its enum value, giving position, page number, picture frame and
 * titles. Topics 2, 3, 6, 7 and 8 have straight sequences that Back and Continue walk, using
 * PageNumber as the index; the other topics open a single first page. Navigate chooses the target
 * page for a step and ApplyPage copies that row into the state; UpdateTopicNavigation then turns
 * PagePosition into the arrows to show. Pages 2 to 4 of topic 8 are side views reached by
 * PriorityView.
 */
#include "help/topic_engine.h"

#include <vector>

namespace qv::help {

namespace {

using P = Page;

// Shared so the Main Buttons topic page and all its sub-pages carry the same first title.
constexpr const char* kMainButtons = "Main Buttons";

// Topic pages first, then the Main Buttons topic page and its sub-pages, in enum order.
constexpr PageDef kPages[] = {
    {P::MainWindow, 0, -1, 0, 6, "Quorvan - Main Window", "Detalis Frame"},
    {P::Introduction, 1, -1, 0, 1, "Quorvan and QuorvanHelp", "Quorvan - A Simple File Renaming Utility"},
    {P::Installation1, 2, 0, 1, 0, "Minimum System Requirements", "Installation"},
    {P::Installation2, 2, 1, 3, 0, "Minimum System Requirements", "Installation"},
    {P::Features, 3, 0, 1, 2, "Features", "Options"},
    {P::Options1, 3, 1, 2, 10, "Options", "Options"},
    {P::Options2, 3, 2, 2, 10, "Options", "Options"},
    {P::Options3, 3, 3, 3, 10, "Options", "Options"},
    {P::Browsing1, 6, 0, 1, 6, "Quorvan - Browsing Folders", "Quorvan - Browsing Folders"},
    {P::Browsing2, 6, 1, 2, 6, "Quorvan - Browsing Folders - Selected Files Size",
     "Quorvan : Browsing Folders : Selected Files Size : File Size Button"},
    {P::Browsing3, 6, 2, 3, 6, "Quorvan - Browsing Folders", "Quorvan : Browsing Folders : Browse Buttons"},
    {P::Criteria1, 7, 0, 1, 7, "Quorvan", "Quorvan - Setting Rename Criteria"},
    {P::Criteria2, 7, 1, 2, 7, "Quorvan", "Quorvan - Setting Rename Criteria"},
    {P::Criteria3, 7, 2, 2, 7, "Quorvan", "Quorvan - Setting Rename Criteria"},
    {P::Criteria4, 7, 3, 2, 7, "Quorvan", "Quorvan - Setting Rename Criteria"},
    {P::Criteria5, 7, 4, 2, 7, "Quorvan", "Quorvan - Setting Rename Criteria"},
    {P::Criteria6, 7, 5, 3, 7, "Quorvan", "Quorvan - Setting Rename Criteria"},
    {P::PriorityChoiceInfo, 8, 0, 1, 6, "Quorvan", "Quorvan - Priority, Choice and Info"},
    {P::SettingPriority1, 8, 1, 3, 8, "Quorvan", "Quorvan - Setting Priority"},
    {P::SettingPriority2, 8, 2, 3, 8, "Quorvan", "Quorvan - Setting Priority"},
    {P::UserNamePicture, 8, 3, 3, 8, "Quorvan", "Quorvan - Change/Set User Name/Picture"},
    {P::LittleHelp, 8, 4, 3, 8, "Quorvan", "Quorvan - Change/Set User Name/Picture"},
    {P::EasyProcess, 9, 0, 0, 9, "", "Quorvan - Easy Process For Single File"},
    {P::GettingHelp, 10, 0, 0, 3, "Getting Help", "Quorvan - Getting Help"},
    {P::UninstallUpdate, 11, 0, 0, 3, "Unistallation and Update", "Quorvan - Unistallation and Update"},
    {P::AboutHelp, 12, 0, 0, 3, "About QuorvanHelp", "About QuorvanHelp"},
    {P::MainButtons, 5, 0, 0, 5, kMainButtons, kMainButtons},
    {ButtonPage(1), 5, 1, 0, -1, kMainButtons, "Main Buttons : File Selection"},
    {ButtonPage(2), 5, 2, 0, -1, kMainButtons, "Main Buttons : File Selection : OK"},
    {ButtonPage(3), 5, 3, 0, -1, kMainButtons, "Main Buttons : File Selection : Cancel"},
    {ButtonPage(4), 5, 4, 0, -1, kMainButtons,
     "Main Buttons : File Selection : Select File On Folder Change"},
    {ButtonPage(5), 5, 5, 0, -1, kMainButtons, "Main Buttons : File Selection : Selection Options"},
    {ButtonPage(6), 5, 6, 0, -1, kMainButtons, "Main Buttons : File Selection : Maximum Limit"},
    {ButtonPage(7), 5, 7, 0, -1, kMainButtons, "Main Buttons : File Selection : By Number"},
    {ButtonPage(8), 5, 8, 0, -1, kMainButtons, "Main Buttons : File Selection : Number of Files"},
    {ButtonPage(9), 5, 9, 0, -1, kMainButtons, "Main Buttons : File Selection : Number of files to Skip"},
    {ButtonPage(10), 5, 10, 0, -1, kMainButtons, "Main Buttons : File Selection : By String/Extension"},
    {ButtonPage(11), 5, 11, 0, -1, kMainButtons,
     "Main Buttons : File Selection : By String/Extension : Case Sensitive"},
    {ButtonPage(12), 5, 12, 0, -1, kMainButtons, "Main Buttons : Action"},
    {ButtonPage(13), 5, 13, 0, -1, kMainButtons, "Main Buttons : Action : Set Destination"},
    {ButtonPage(14), 5, 14, 0, -1, kMainButtons, "Main Buttons : Action : OK"},
    {ButtonPage(15), 5, 15, 0, -1, kMainButtons, "Main Buttons : Action : Cancel"},
    {ButtonPage(16), 5, 16, 0, -1, kMainButtons, "Main Buttons : Action : Setting Action"},
    {ButtonPage(17), 5, 17, 0, -1, kMainButtons, "Main Buttons : Action : Setting Attribute"},
    {ButtonPage(18), 5, 18, 0, -1, kMainButtons, "Main Buttons : Action : Overwrite Files In Destination"},
    {ButtonPage(19), 5, 19, 0, -1, kMainButtons, "Main Buttons : Action : Review Mode"},
    {ButtonPage(20), 5, 20, 0, -1, kMainButtons, "Main Buttons : Help"},
    {ButtonPage(21), 5, 21, 0, -1, kMainButtons, "Main Buttons : Help"},
    {ButtonPage(22), 5, 22, 0, -1, kMainButtons, "Main Buttons : Run"},
    {ButtonPage(23), 5, 23, 0, -1, kMainButtons, "Main Buttons : Quit"},
    {ButtonPage(24), 5, 24, 0, -1, kMainButtons, "Main Buttons : Reset"},
    {ButtonPage(25), 5, 25, 0, -1, kMainButtons, "Main Buttons : Preview"},
    {ButtonPage(26), 5, 26, 0, -1, kMainButtons, "Main Buttons : Rename"},
    {ButtonPage(27), 5, 27, 0, -1, kMainButtons, "Main Buttons : Cancel and Undo"},
    {ButtonPage(28), 5, 28, 0, -1, kMainButtons, "Main Buttons : Rename Criteria"},
    {ButtonPage(29), 5, 29, 0, -1, kMainButtons, "Main Buttons : Options"},
};
// PageInfo indexes this table by the enum value, so rows must stay in enum order, and each new
// Page needs its row.
static_assert(sizeof(kPages) / sizeof(kPages[0]) == kPageCount, "one row per page");

// Returned for an out-of-range page; ApplyPage recognises it by its None page and changes nothing.
constexpr PageDef kNoPage = {P::None, -1, -1, -1, -1, "", ""};

// Slot 4 is null, so IsTopic(4) is false and TopicCaption(4) gives an empty string.
const char* const kTopicCaptions[kTopicSlots] = {
    "Start Page",
    "Introduction",
    "Installation",
    "Features and Options",
    nullptr,
    "Main Buttons",
    "Browsing Folders, Selecting Files",
    "Setting Rename Criteria",
    "Priority, Choice and Info",
    "Easy Process - For Single File",
    "Getting Help",
    "Uninstallation and Update",
    "About QuorvanHelp",
};

// The straight page sequences; topic 8 has its sub-views beside it.
const std::vector<Page>& Sequence(int topic) {
    // Function-local statics, so the returned reference stays valid for the whole run; a topic
    // without a sequence gets the shared empty one.
    static const std::vector<Page> none;
    static const std::vector<Page> installation = {P::Installation1, P::Installation2};
    static const std::vector<Page> features = {P::Features, P::Options1, P::Options2, P::Options3};
    static const std::vector<Page> browsing = {P::Browsing1, P::Browsing2, P::Browsing3};
    static const std::vector<Page> criteria = {P::Criteria1, P::Criteria2, P::Criteria3,
                                               P::Criteria4, P::Criteria5, P::Criteria6};
    // Only the first two topic 8 pages are in sequence; pages numbered 2 to 4 are side views, so
    // NextPage from them finds nothing.
    static const std::vector<Page> priority = {P::PriorityChoiceInfo, P::SettingPriority1};
    switch (topic) {
        case 2:
            return installation;
        case 3:
            return features;
        case 6:
            return browsing;
        case 7:
            return criteria;
        case 8:
            return priority;
        default:
            return none;
    }
}

}  // namespace

const PageDef& PageInfo(Page page) {
    // The enum value is the row index; anything outside 0 to kPageCount - 1 gets kNoPage.
    const int i = static_cast<int>(page);
    if (i < 0 || i >= kPageCount)
        return kNoPage;
    return kPages[i];
}

bool IsTopic(int index) {
    return index >= 0 && index < kTopicSlots && kTopicCaptions[index] != nullptr;
}

const char* TopicCaption(int index) {
    return IsTopic(index) ? kTopicCaptions[index] : "";
}

// Topics with one entry page are listed directly; the rest open at the front of their sequence,
// and topic 4 or an unknown index gives None.
Page FirstPage(int topic) {
    switch (topic) {
        case 0:
            return P::MainWindow;
        case 1:
            return P::Introduction;
        case 5:
            return P::MainButtons;
        case 9:
            return P::EasyProcess;
        case 10:
            return P::GettingHelp;
        case 11:
            return P::UninstallUpdate;
        case 12:
            return P::AboutHelp;
        default: {
            const auto& seq = Sequence(topic);
            return seq.empty() ? P::None : seq.front();
        }
    }
}

Page PreviousPage(const TopicState& s) {
    // The topic 8 side views all lead back to SettingPriority1, which holds number 1 in that
    // sequence.
    if (s.TopicIndex == 8 && s.PageNumber >= 2 && s.PageNumber <= 4)
        return P::SettingPriority1;
    const auto& seq = Sequence(s.TopicIndex);
    // The first page, number 0, has no previous page, nor does a number at or past the sequence
    // end. For example, Criteria4 at number 3 goes back to Criteria3.
    if (s.PageNumber < 1 || s.PageNumber >= static_cast<int>(seq.size()))
        return P::None;
    return seq[s.PageNumber - 1];
}

Page NextPage(const TopicState& s) {
    const auto& seq = Sequence(s.TopicIndex);
    // With four feature pages, number 3 gives 4, at the end, so None; number 1 gives Options2.
    if (s.PageNumber < 0 || s.PageNumber + 1 >= static_cast<int>(seq.size()))
        return P::None;
    return seq[s.PageNumber + 1];
}

Page PriorityViewPage(const TopicState& s) {
    // Only topic 8 has side views; numbers 2, 3 and 4 pick them.
    if (s.TopicIndex != 8)
        return P::None;
    switch (s.PageNumber) {
        case 2:
            return P::SettingPriority2;
        case 3:
            return P::UserNamePicture;
        case 4:
            return P::LittleHelp;
        default:
            return P::None;
    }
}

void ApplyPage(TopicState& s, Page page) {
    const PageDef& def = PageInfo(page);
    // An unknown page leaves the state as it was.
    if (def.page == P::None)
        return;
    s.PagePosition = def.position;
    // A number or frame of -1 in the row keeps the state's current value. Main Window and
    // Introduction keep the page number, and the Main Buttons sub-pages keep the picture shown
    // before them.
    if (def.number >= 0)
        s.PageNumber = def.number;
    if (def.frame >= 0)
        s.PictureFrameIndex = def.frame;
}

std::array<bool, kPictureFrames> PictureFrames(int pictureFrameIndex) {
    std::array<bool, kPictureFrames> shown{};
    // Exactly one frame is marked, the one at the index; -1 or any index out of range marks none.
    for (int i = 0; i < kPictureFrames; ++i) shown[i] = (i == pictureFrameIndex);
    return shown;
}

Navigation UpdateTopicNavigation(TopicState& s) {
    Navigation n;
    // Position 1 is a first page with Continue only, 2 a middle page with both arrows, and 3 a
    // last page with Back only. Position 0 is a single-page topic with no arrows.
    switch (s.PagePosition) {
        case 0:
            // Resetting the number here also keeps the restart button hidden below.
            s.PageNumber = 0;
            break;
        case 1:
            n.goVisible = true;
            n.continueEnabled = true;
            break;
        case 2:
            n.goVisible = true;
            n.backEnabled = true;
            n.continueEnabled = true;
            break;
        case 3:
            n.goVisible = true;
            n.backEnabled = true;
            break;
        default:
            break;
    }
    // Restart appears from the third page on: Options1 at number 1 has none, Options2 at number 2
    // has one.
    n.restartVisible = s.PageNumber > 1;
    return n;
}

Page Navigate(TopicState& s, Step step) {
    Page page = P::None;
    switch (step) {
        case Step::Topic:
            page = FirstPage(s.TopicIndex);
            break;
        case Step::Back:
            page = PreviousPage(s);
            break;
        case Step::Continue:
            page = NextPage(s);
            break;
        case Step::PriorityView:
            page = PriorityViewPage(s);
            break;
    }
    // The page is applied even when it is None, which leaves the state unchanged; the caller gets
    // None and can tell that nothing moved.
    ApplyPage(s, page);
    return page;
}

}  // namespace qv::help
