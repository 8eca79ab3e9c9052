#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace rt {
class ErrorEvent;
class Sound;
class SoundChannel;
} // namespace rt

namespace game {

/// The voice-over player: one operation per recorded line, each building the file name from
/// fixed text, the current letter {L} and that letter's animal {A}, and playing it on the one
/// shared voice channel. A new line first stops the one before it. A line of the letter is not
/// played while there is no current letter.
class VoiceOver {
public:
    static constexpr double VOICE_OVER_VOLUME = 1;
    static constexpr std::string_view VOICE_OVER_FOLDER = "mp3s/voiceover/";
    static constexpr std::string_view VOICE_OVER_EXTENSION = ".mp3";
    static constexpr std::string_view HOMEPAGE_DIR = "homepage_menu/";
    static constexpr std::string_view INTROS_DIR = "intros/";
    static constexpr std::string_view TRACING_DIR = "tracing/";
    static constexpr std::string_view PICK_ACCENT_DIR = "pick_accent/";
    static constexpr std::string_view PICK_OBJECT_DIR = "pick_object/";
    static constexpr std::string_view MISSING_LETTER_DIR = "missing_letter/";
    static constexpr std::string_view COLORING_DIR = "coloring/";
    static constexpr std::string_view ANIMAL_DIR = "generic/animal/";
    static constexpr std::string_view VELKA_DIR = "generic/velka/";
    static constexpr std::string_view TEMBOR_DIR = "generic/tembor/";

    // The shared channel ---------------------------------------------------------------------
    /// Stops the current line, then plays "mp3s/voiceover/<folder><fileName>.mp3" once from its
    /// start at volume 1; it becomes the current line.
    static void playAudioInDirectory(std::string_view folder, std::string_view fileName);
    /// Stops and forgets the current line; nothing when there is none.
    static void stopAudio();
    /// Stops the current line where it stands, to be resumed; nothing without a current line or
    /// when it is paused already.
    static void pauseAudio();
    /// Plays the paused line on from where it stopped; nothing unless a line is paused.
    static void resumeAudio();
    /// Copies the progress model's type, mode and letter, and the letter's animal.
    static void updateGameLogicInfo();
    /// "mp3s/voiceover/" + path + ".mp3".
    static std::string defaultFilePath(std::string_view path);

    // Home screen
    static void homepageVelkaWelcome();
    static void homepageTemborWelcome();
    static void homepageFinishedLetter();

    // Letter introduction lessons
    static void introKidsCallCharacter();
    static void introCharacterHello();
    static void introWhatItLooksLike();
    static void introTapOnLetter();
    static void introLetsStartLesson();
    static void introPronounceLetter();

    // Tracing
    static void tracingVelkasTurn();
    static void tracingTemborsTurn();
    static void tracingVelkasTurnAlternate();
    static void tracingTemborsTurnAlternate();
    static void tracingCharacterInstructions();
    static void tracingCongrats();
    static void tracingCongratsShort();

    // Pick accent
    static void accentAh();
    static void accentOu();
    static void accentEe();
    static void accentAhForArt();
    static void accentOuForArt();
    static void accentEeForArt();
    static void accentClickCorrect();
    static void accentReadyGo();
    static void accentGoodJob();
    static void accentNextExercise();

    // Pick object
    static void objectInstructions();
    /// "po_object_<objectKey>"; reads neither letter nor animal.
    static void sayObject(std::string_view objectKey);

    // Missing letter
    static void missingLetterInstructions();
    static void missingLetterFullSentence();
    static void missingLetterWord(int wordNumber);
    static void missingLetterWellDone();
    static void missingLetterNextExercise();

    // Coloring
    static void coloringTemborIntro();
    static void coloringVelkaIntro();
    static void coloringVelkaCongrats();

    // Animals
    static void animalAwesome();
    static void animalCorrect();
    static void animalExcellent();
    static void animalGreat();
    static void animalNopeTryAgain();
    static void animalNo();
    static void animalNoNo();
    static void animalNoSound();
    static void animalOhThatsNotRight();
    static void animalTryAgain();
    static void animalWellDone();

    // The girl
    static void velkaIncorrect();
    static void velkaOhIncorrect();
    static void velkaOhTryAgain();
    static void velkaCorrect();
    static void velkaTryAgain();
    static void velkaWellDone();
    static void velkaYesThatsCorrect();
    static void velkaYippe();
    static void velkaClickHereToContinue();

    // The boy
    static void temborHaha();
    static void temborHorray();
    static void temborIncorrect();
    static void temborOhTryAgain();
    static void temborTryAgain();
    static void temborOhYeah();
    static void temborThatsAmazing();
    static void temborThatsCorrect();
    static void temborThatsGreat();
    static void temborWellDone();
    static void temborWow();
    static void temborYippe();
    static void temborYippe2();

    /// A player of its own (one per character head): its own sound and channel, never the shared
    /// one; its plays stop nothing, not even its own earlier line.
    class Player {
    public:
        Player();
        ~Player();
        Player(const Player&) = delete;
        Player& operator=(const Player&) = delete;

        void setCharacter(std::string_view character);
        /// Copies the progress model's type, mode and letter (no animal).
        void setGameLogicInfo();
        /// "mp3s/voiceover/<character>/<letter>/<name>.mp3".
        void say(std::string_view name);
        /// "mp3s/voiceover/<character>/common/<name>.mp3".
        void sayCommon(std::string_view name);
        /// "mp3s/voiceover/velka/common/objects/<name>.mp3"; nothing for any other character.
        void sayObject(std::string_view name);
        /// "mp3s/voiceover/<path>.mp3".
        void sayFile(std::string_view path);
        /// Plays the full path once on this player's channel.
        void playAudio(const std::string& path);
        /// Stops and forgets this player's latest line.
        void stopAudio();

        std::string automaticFilePath(std::string_view name) const;
        std::string commonFilePath(std::string_view name) const;
        std::string objectFilePath(std::string_view name) const;

        const std::string& character() const { return m_character; }
        int letter() const { return m_letter; }
        const std::string& gameType() const { return m_gameType; }
        const std::string& gameMode() const { return m_gameMode; }

    private:
        std::string m_character;
        int m_letter = 0;
        std::string m_gameType;
        std::string m_gameMode;
        std::shared_ptr<rt::Sound> m_sound;
        std::shared_ptr<rt::SoundChannel> m_channel;
    };

private:
    static void onIOErrorEvent(rt::ErrorEvent& event);
    /// Plays the line of `folder` named by `pattern`, {L} replaced by the current letter and {A}
    /// by its animal; nothing while the progress model has no letter.
    static void sayForLetter(std::string_view folder, std::string pattern);

    static void playHomepageFile(std::string_view name);
    static void playIntroFile(std::string_view name);
    static void playTracingFile(std::string_view name);
    static void playAccentFile(std::string_view name);
    static void playPickObjectFile(std::string_view name);
    static void playMissingLetterFile(std::string_view name);
    static void playColoringFile(std::string_view name);
    static void playGenericAnimalFile(std::string_view name);
    static void playGenericVelkaFile(std::string_view name);
    static void playGenericTemborFile(std::string_view name);
};

} // namespace game
