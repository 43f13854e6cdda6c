// The state and the services that the whole game and the scripts share: the way into the battle,
// the account, the scripts' callbacks, scene switches, sounds, windows and toasts. It owns no
// battle object. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/globals/BaseInfo.h"
#include "battle/globals/MovementConstants.h"
#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"

namespace moonleaf {

class AssetFileLoader;
class AudioManager;
class CameraAdapter;
class Component;
class GameScene;
class Image;
class LoadingUI;
class MainThreadCall;
class RectTransform;
class SceneObject;
class ScrollRect;
class SpriteRenderer;
class ToastManager;

class Globals : public MovementConstants {
 public:
  enum class GamePlayMode { Chapter = 1, Arena = 2, Elite = 3 };

  // How a run has ended: the `type` of its report.
  enum RunEnd { kRunQuit = 1, kRunCleared = 2, kRunLost = 3 };
  using ChapterOver = std::function<void(int type, int gateid, const std::string& items,
                                         const std::string& statistics)>;
  using ArenaFightOver = std::function<void(int type, int gateid, const std::string& items,
                                            const std::string& statistics, int score)>;

  static constexpr std::string_view channel = "google";
  static constexpr bool ver0407 = false;
  static inline int VERSION = 60;

  // Who is there. The three managers are those of the start object.
  static inline Ref<GameScene> gameScene;
  static inline Ref<CameraAdapter> cameraAdapter;
  static inline Ref<AudioManager> audioMgr;
  static inline Ref<ToastManager> toastMgr;
  static inline Ref<MainThreadCall> mainThreadCall;
  static inline bool testMode = false;  // the battle was opened without the start scene

  // The player.
  static inline std::shared_ptr<BaseInfo> baseInfo = std::make_shared<BaseInfo>();  // never null
  static inline std::string langId = "zh";
  static inline std::string debugLoginUserid;
  static inline int selfAreanScore = 0;  // the best so far
  static inline int ArenaWeaponType = 0;
  static inline float ArenaWeaponRate = 0;  // that weapon's damage bonus in the arena
  static inline bool IsFirstOneChapter = false;
  static bool IsFirstOneChapterOver() { return IsFirstOneChapter; }
  static void SetArenaWeapon(int type, float rate);
  static void SetSelfAreanScore(int score) { selfAreanScore = score; }

  // The play mode is read from the store on first use. Another mode forgets the saved run.
  static GamePlayMode& playMode();
  static GamePlayMode GetGamePlayMode() { return playMode(); }
  static void SetGamePlayMode(GamePlayMode mode);
  // Forgets the saved run; with `isClearEx` also the play mode and that it was the first run.
  static void ClearGameSceneHistory(bool isClearEx);

  // Attribute values that the account adds to the hero's, by attribute id, and a snapshot of them.
  static inline std::map<int, float> AttrExt;
  static inline std::map<int, float> AttrExtOld;
  static void InitAttrExt() { AttrExt.clear(); }
  // The reason is not kept.
  static void AddAttrExt(int id, float value, const std::optional<std::string>& reason = {});
  static float GetAttrExtVal(int id, float defaultVal);
  static void RecordAttrExt() { AttrExtOld = AttrExt; }
  static float GetAttrExtOldVal(int id, float defaultVal);
  static int GetAttrExtOldCount() { return static_cast<int>(AttrExtOld.size()); }

  // Scenes. The loading screen ends by itself in the battle; in the menu the scripts end it.
  static inline std::string currentScene;  // "Game" or "Main"
  static inline std::shared_ptr<LoadingUI> loadingUI;
  static void OpenGameScene();
  static void OpenGameSceneDirect();  // without the loading screen
  static void OpenGameSceneSoft();    // unless it is the current one
  static void OpenMainScene();
  static void SetFixLoadingUIStart(float start, float end);
  static void SetLoadingUIEnd();

  // The scripts' functions. The two reports are empty until SetLuaCallBack has bound them.
  static inline ChapterOver chapterOver;
  static inline ArenaFightOver arenaFightOver;
  static std::function<std::string(const std::string& json)> SendMessage;
  static std::function<int(int id)> GetPropNum;
  static std::function<int(int slot)> GetWearEquipID;
  static std::function<void(int type)> SendReplaceads;
  static void SetLuaCallBack();
  static void StartGame();
  static std::string GetProtoC2S();
  static std::string GetProtoS2C();

  // The scripts' way into the battle. Each panel that shows what the player owns hears of a change
  // while it is open; the seal's purchase has one callback, which may be empty.
  static inline Event<> ItemSynCallback;
  static inline std::function<void(int type)> ReplaceadsCallback;
  static void RevivePlayer(bool isSucc, int type);
  static void ItemSyn() { ItemSynCallback(); }
  static void Replaceads(int type) { Invoke(ReplaceadsCallback, type); }
  static void ArenaFightOvercb(int gap, int rank, bool isPlayRankUp);
  static bool CheckSkill(int id);
  static int GetAtarRandSkill();  // -1 when there is none

  // Runs the action after so much game time, a frame at least. It is lost with its host, which by
  // default is the start object.
  static void DelayAction(Ref<Component> host, Action action, float delaySeconds);
  static constexpr std::int64_t kSecondsPerDay = 86400;
  // Whether a Unix time, given as text, lies within the last 24 hours.
  static bool IsToday(std::string_view data);
  static bool ArenaIsTodayInto();

  // Sounds. `music` is clip names joined by "|", where "0" is silence; `key` is a MusicEffect row.
  static std::string RandomPlay(std::string_view music, bool isBgm, bool isLoop);
  static void RandomStop(std::string_view music, bool isBgm);
  static void RandomPlay(std::string_view key);
  static void RandomStop(std::string_view key);
  static void PlayClick() { RandomPlay("click"); }
  static void CloseAllSound(bool isSaveSetting);
  static void OpenAllSound(bool isSaveSetting);
  static void UseSettingOpenAllSound();

  // Assets that stay loaded until ReleaseLoaderList. Null when missing or of another kind.
  static inline std::vector<std::shared_ptr<AssetFileLoader>> loaderList;
  static std::shared_ptr<Asset> LoadSync(std::string_view url);
  template <class T>
  static std::shared_ptr<T> LoadSync(std::string_view url) {
    return std::dynamic_pointer_cast<T>(LoadSync(url));
  }
  static void ReleaseLoaderList();
  // A missing picture leaves the old one.
  static void SetSprite(Image* img, std::string_view imgPath);
  static void SetSprite(SpriteRenderer* img, std::string_view imgPath);

  // Windows of the scripts. A message without `cancel` has one button.
  static void ShowMessage(const std::string& title, const std::string& message,
                          const std::string& confirm, const Action& confirmcb,
                          const std::optional<std::string>& cancel = {},
                          const Action& cancelcb = {});
  static void ShowMessageFullScreen(const std::string& title, const std::string& message,
                                    const std::string& confirm, const Action& confirmcb,
                                    const std::optional<std::string>& cancel = {},
                                    const Action& cancelcb = {});
  // `cb` runs if the window is still open after `time` seconds, paused or not.
  static inline Action waitingCallback;
  static void ShowWaiting(float time, Action cb);
  static void CloseWaiting();
  static void ShowTip(const std::string& title, const std::string& dsc, Vec2 pos);
  static void HideTip();

  // The menu's toasts.
  static inline std::shared_ptr<AssetFileLoader> tipLoader;
  static inline Ref<SceneObject> toastTipParent;
  static void SetToastTipParent(SceneObject* tipParent);
  static void TryLoadToast();
  static void PlayToast(const std::string& titleText, const std::string& dscText,
                        SceneObject* tipParent = nullptr);

  // Analytics.
  static void sendEvent(const std::string& eventName);
  static void FirebaseLoginEvent();
  static void FirebaseEvent(const std::string& e, const std::string& p, int v);
  static void FirebaseLevelup(int level);

  // Interface geometry.
  static void CenterOnItem(RectTransform& target, ScrollRect& scrollRect,
                           RectTransform& viewPointTransform, RectTransform& contentTransform);
  static Vec2 GetWidgetWorldPoint(RectTransform& target);  // of its centre
  static Vec2 GetWorldPointInWidget(RectTransform& target, Vec2 worldPoint);
  static void ResetLayout(RectTransform& rect);
  static void RemoveAllChildren(SceneObject& node);
  static float GetTextWidth(std::string_view text);  // in Chinese characters

  static bool IsEn() { return langId == "en"; }
  static std::string_view GetOSPlatform();

  template <class T>
  static std::vector<T>& ListRandom(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
      const int j = Random::Game().Range(0, count);
      if (j != i) std::swap(list[i], list[j]);
    }
    return list;
  }
};

}  // namespace moonleaf
