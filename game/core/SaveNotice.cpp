/*
 * Puts the preference store's notice into the label at creation, and hides the whole object when
 * that notice is empty.
 */
#include "game/core/SaveNotice.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"

namespace game {

void SaveNotice::onCreate() {
  const std::string& notice = engine::Prefs::active().notice();
  if (message) message->setText(notice);
  gameObject().setActive(!notice.empty());
}

void SaveNotice::Close() { gameObject().setActive(false); }

}  // namespace game
