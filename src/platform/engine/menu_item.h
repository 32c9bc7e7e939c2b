#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/sprite.h"

namespace dd {

using MenuCallback = std::function<void(Node* sender)>;

// A picture for a button: a whole file, or a rectangle of it (pixels, origin top left).
struct Picture {
  Picture() = default;
  Picture(const char* f) : file(f) {}             // NOLINT: a file name reads as a picture
  Picture(std::string f) : file(std::move(f)) {}  // NOLINT
  Picture(std::string f, Rect r) : file(std::move(f)), rect(r), hasRect(true) {}

  bool Empty() const { return file.empty(); }
  std::shared_ptr<Sprite> MakeSprite() const;

  std::string file;
  Rect rect;
  bool hasRect = false;
};

// A button of a menu: normal, pressed and disabled looks (the normal look stands in for a
// missing one). Its touch area is its picture's box; it fires on a release over it.
class MenuItem : public Node {
 public:
  MenuItem();

  static std::shared_ptr<MenuItem> Create(Picture normal, Picture selected, MenuCallback callback);
  static std::shared_ptr<MenuItem> Create(Picture normal, Picture selected, Picture disabled,
                                          MenuCallback callback);
  static std::shared_ptr<MenuItem> CreateWithSprites(std::shared_ptr<Sprite> normal,
                                                     std::shared_ptr<Sprite> selected,
                                                     std::shared_ptr<Sprite> disabled,
                                                     MenuCallback callback);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Selected() const { return selected_; }
  void Select();
  void Unselect();
  // Runs the call-back when enabled.
  void Activate();
  void SetCallback(MenuCallback callback) { callback_ = std::move(callback); }

  Sprite* NormalImage() const { return normal_; }
  Sprite* SelectedImage() const { return selectedImage_; }
  Sprite* DisabledImage() const { return disabled_; }
  // Replaces a look; the content size follows the normal one.
  void SetNormalImage(std::shared_ptr<Sprite> sprite);
  void SetSelectedImage(std::shared_ptr<Sprite> sprite);
  void SetDisabledImage(std::shared_ptr<Sprite> sprite);

  // The item is one picture: its colour and opacity are its looks'.
  void SetColor(Color3B c) override;
  void SetOpacity(std::uint8_t o) override;

 private:
  Sprite* Replace(Sprite* old, std::shared_ptr<Sprite> sprite);
  void ShowLook();

  Sprite* normal_ = nullptr;
  Sprite* selectedImage_ = nullptr;
  Sprite* disabled_ = nullptr;
  MenuCallback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

// The game's name for a menu button made of pictures.
using MenuItemImage = MenuItem;

}  // namespace dd
