#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/label.h"
#include "platform/engine/menu.h"
#include "screen/notice_box.h"
#include "support/scene_test.h"

namespace dd {
namespace {

constexpr const char* kSheet = kAnswerSheet;

std::string Drawn(const testing::DrawnQuad& quad) {
  const Rect r = quad.Bounds();
  return quad.TextureName() + " " + std::to_string(static_cast<int>(r.x)) + "," +
         std::to_string(static_cast<int>(r.y)) + " " + std::to_string(static_cast<int>(r.width)) +
         "x" + std::to_string(static_cast<int>(r.height));
}

class NoticeBoxTest : public testing::SceneTest {
 protected:
  // The notice's picture, 190 × 140, has its lower-left corner at (145, 330) of the scene.
  static constexpr Vec2 kAt{240, 400};

  std::vector<std::string> DrawnNames() {
    std::vector<std::string> names;
    for (const auto& quad : h_.Draw()) names.push_back(Drawn(quad));
    return names;
  }

  NoticeAnswer Logged(NoticeButton button, const std::string& name, int tag = kNoTag) {
    return {button,
            [this, name](Node* sender) {
              log_.push_back(name + " " + std::to_string(sender ? sender->Tag() : -2));
            },
            tag};
  }

  std::vector<std::string> log_;
};

TEST_F(NoticeBoxTest, TextsAndButtonsStandInTheNoticeInTheOrderOfTheirZ) {
  struct Case {
    const char* name;
    int textZ;
    int answersZ;
    std::vector<std::string> drawn;
  };
  const std::string picture = "img_popup_notice(190x140).png 145,330 190x140";
  // A boxed text is its box's size; a text without one is its line's (8 points a character at
  // size 16 with the test's pictures).
  const std::string boxed = "text:Two answers 195,370 150x50";
  const std::string line = "text:42 185,350 16x16";
  // 68 × 46 each, 2 apart, centred on (200, 30) of the notice.
  const std::string yes = std::string(kSheet) + " 276,337 68x46";
  const std::string no = std::string(kSheet) + " 346,337 68x46";
  const Case cases[] = {
      {"one level: texts, then buttons", 0, 0, {picture, boxed, line, yes, no}},
      {"texts on top", 2, 0, {picture, yes, no, boxed, line}},
      {"buttons on top", 0, 1, {picture, boxed, line, yes, no}},
  };
  for (const Case& c : cases) {
    Node* holder = scene_->AddChild(Node::Create());
    ShowNotice(
        *holder, {kAt},
        {{"Two answers", {50, 40}, 16, {150, 50}, TextAlignH::kLeft, TextAlignV::kTop, "", c.textZ},
         {"42", {40, 20}, 16, {}, TextAlignH::kLeft, TextAlignV::kTop, "", c.textZ}},
        {{200, 30}, {Logged(kNoticeYes, "yes"), Logged(NoticeButton::kNo, "no")}, 2, c.answersZ});
    EXPECT_EQ(DrawnNames(), c.drawn) << c.name;
    scene_->RemoveChild(holder);
  }
}

TEST_F(NoticeBoxTest, TheNoticeStandsOnItsParentWithItsZAndTagAndKeepsItsTextsStyle) {
  Sprite* notice = ShowNotice(*scene_, {kAt, 7, 16},
                              {{"Centred",
                                {25, 50},
                                18,
                                {240, 50},
                                TextAlignH::kCenter,
                                TextAlignV::kCenter,
                                "Arial",
                                0,
                                5}},
                              {{240, 30}, {Logged(NoticeButton::kOk, "ok")}});
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(scene_->GetChildByTag(16), notice);
  EXPECT_EQ(notice->ZOrder(), 7);
  const auto* text = notice->GetChildByTag<Label>(5);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->String(), "Centred");
  EXPECT_EQ(text->Style().font, "Arial");
  EXPECT_FLOAT_EQ(text->Style().size, 18);
  EXPECT_EQ(text->Style().alignH, TextAlignH::kCenter);
  EXPECT_EQ(text->Style().alignV, TextAlignV::kCenter);
  EXPECT_FLOAT_EQ(text->Style().box.width, 240);
}

// A text stands by its lower-left corner or on the centre of the picture as large as it really
// is; a text that must end above the buttons gives up font size until it does.
TEST_F(NoticeBoxTest, ATextStandsByItsCornerOrOnThePicturesCentreAndShrinksToItsRoom) {
  // The picture is wider than its name says, as the game's own is.
  h_.graphics.Add(kNoticePicture, 290, 140);
  struct Case {
    const char* name;
    NoticeText line;
    std::string drawn;
    float size;
  };
  const Case cases[] = {
      {"by its corner", {"Corner", {45, 52}, 18, {210, 70}}, "text:Corner 140,382 210x70", 18},
      {"on the centre, its corner unused",
       {"Centre",
        {45, 52},
        18,
        {210, 70},
        TextAlignH::kCenter,
        TextAlignV::kTop,
        "",
        0,
        kNoTag,
        0,
        true},
       "text:Centre 135,365 210x70",
       18},
      // The test's lines are as high as their size.
      {"shrunk to its room",
       {"Leave?", {50, 20}, 16, {200, 100}, TextAlignH::kLeft, TextAlignV::kTop, "", 0, kNoTag, 12},
       "text:Leave? 145,350 200x100",
       12},
  };
  for (const Case& c : cases) {
    Node* holder = scene_->AddChild(Node::Create());
    Sprite* notice = ShowNotice(*holder, {kAt}, {c.line}, {});
    const auto drawn = DrawnNames();
    ASSERT_EQ(drawn.size(), 2u) << c.name;
    EXPECT_EQ(drawn[0], "img_popup_notice(190x140).png 95,330 290x140") << c.name;
    EXPECT_EQ(drawn[1], c.drawn) << c.name;
    EXPECT_FLOAT_EQ(dynamic_cast<Label*>(notice->Children()[0].get())->Style().size, c.size)
        << c.name;
    scene_->RemoveChild(holder);
  }
}

// Each answer is its column of the sheet with the pressed look below it; a touch on one calls it
// with the button, whose tag it keeps.
TEST_F(NoticeBoxTest, EachAnswerIsItsCellOfTheSheetAndATouchCallsIt) {
  Sprite* notice = ShowNotice(*scene_, {kAt}, {},
                              {{200, 30},
                               {Logged(NoticeButton::kBuy, "buy", 7), Logged(kNoticeYes, "yes", 3),
                                Logged(NoticeButton::kNo, "no")},
                               3});
  ASSERT_NE(notice, nullptr);
  ASSERT_EQ(notice->Children().size(), 1u);
  const Node* menu = notice->Children()[0].get();
  ASSERT_EQ(menu->Children().size(), 3u);
  const float columns[] = {0, 68, 136};
  for (std::size_t i = 0; i < 3; ++i) {
    auto* item = dynamic_cast<MenuItem*>(menu->Children()[i].get());
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(SameValue(item->NormalImage()->TextureRect(), {columns[i], 0, 68, 46})) << i;
    EXPECT_TRUE(SameValue(item->SelectedImage()->TextureRect(), {columns[i], 46, 68, 46})) << i;
    EXPECT_EQ(testing::TextureName(item->NormalImage()->GetTexture().get()), kSheet) << i;
  }
  // Three 68-wide buttons 3 apart, centred on x 345 of the scene.
  h_.Tap({345 - 71, 360});
  h_.Tap({345, 360});
  h_.Tap({345 + 71, 360});
  EXPECT_EQ(log_, (std::vector<std::string>{"buy 7", "yes 3", "no -1"}));
}

TEST_F(NoticeBoxTest, ARefilledNoticeKeepsItsPlaceAndHoldsOnlyItsNewContents) {
  Sprite* notice =
      ShowNotice(*scene_, {kAt, 2, 16}, {{"Do you want to?", {25, 50}, 16, {240, 50}}},
                 {{210, 30}, {Logged(kNoticeYes, "yes"), Logged(NoticeButton::kNo, "no")}});
  scene_->AddChild(Node::Create(), 2, 99);
  RefillNotice(*notice, {{"Done.", {25, 50}, 16, {240, 50}}},
               {{240, 30}, {Logged(NoticeButton::kOk, "ok")}});
  ASSERT_EQ(scene_->Children().size(), 2u);
  EXPECT_EQ(scene_->Children()[0].get(), notice);
  EXPECT_EQ(scene_->Children()[1]->Tag(), 99);
  ASSERT_EQ(notice->Children().size(), 2u);
  EXPECT_EQ(dynamic_cast<Label*>(notice->Children()[0].get())->String(), "Done.");
  EXPECT_EQ(notice->Children()[1]->Children().size(), 1u);
  h_.Frames(1);
  h_.Tap({145 + 240, 330 + 30});
  EXPECT_EQ(log_, (std::vector<std::string>{"ok -1"}));
}

}  // namespace
}  // namespace dd
