#include "support/wizard_test.h"
#include "widgets/dialog.h"

namespace wrenfold {
namespace {

using CommunicationTest = WizardTest;

constexpr char kRow[] = "Speak string / floating text / send msg";
constexpr char kSpoken[] = "Will be spoken by the object designated below";

TEST_F(CommunicationTest, SendsFloatsAndSpeaks) {
  const auto say = [] {
    Type("tospeak", "Hi");
    Click(kSpoken);
    Click("The PC");
    Click("The object tagged:");
    Type("thetag", "Bob");
    Click("Okay - and more!");
    Type("tospeak", "Say \"friend\"");
    Click("Okay - and more!");
    Type("tospeak", "Ouch");
    Click("Will appear as floating text over the PC's head");
    Click("Okay - exit!");
  };
  const std::string plain = R"(
AssignCommand(GetObjectByTag("Bob"), ActionSpeakString("Hi"));

SendMessageToPC(oPC, "Say \"friend\"");

FloatingTextStringOnCreature("Ouch", oPC);

)";
  const std::string delayed = R"(
DelayCommand(3.0, AssignCommand(GetObjectByTag("Bob"), ActionSpeakString("Hi")));

DelayCommand(3.0, SendMessageToPC(oPC, "Say \"friend\""));

DelayCommand(3.0, FloatingTextStringOnCreature("Ouch", oPC));

)";
  ExpectAction(kRow, say, {plain, delayed, "\noPC = GetItemActivator();\n" + plain});
}

TEST_F(CommunicationTest, OffersTheSpeakersThatTheScriptHas) {
  const auto spokenBy = [this](const QString& speaker) {
    Type("tospeak", "Hi");
    Click(kSpoken);
    Click(speaker);
    Click("Okay - exit!");
    return Added();
  };
  StartNormalScript(Event::Use);
  OpenAction(kRow);
  EXPECT_FALSE(IsShown("targeted"));
  EXPECT_EQ(spokenBy("The owner of the script"), "\nActionSpeakString(\"Hi\");\n\n");

  StartNormalScript(Event::Conversation);
  OpenAction(kRow);
  EXPECT_FALSE(IsShown("theowner"));
  EXPECT_EQ(spokenBy("The PC"), "\nAssignCommand(oPC, ActionSpeakString(\"Hi\"));\n\n");

  StartItemScript();
  OpenAction(kRow);
  EXPECT_FALSE(IsShown("theowner"));
  EXPECT_THAT(spokenBy("The object targeted by the item"),
              testing::EndsWith(
                  "\nAssignCommand(GetItemActivatedTarget(), ActionSpeakString(\"Hi\"));\n\n"));
}

TEST_F(CommunicationTest, NeedsATextAndOnlySpeechNeedsASpeaker) {
  StartNormalScript();
  OpenAction(kRow);
  ExpectRejected("Okay - exit!", kInsufficientData);
  Type("tospeak", "Hi");
  Click(kSpoken);
  ExpectRejected("Okay - exit!", kInsufficientData);
  Click("The object tagged:");
  ExpectRejected("Okay - and more!", kInsufficientData);

  Click("Is sent as a chat-window message to the PC");
  EXPECT_FALSE(IsEnabled("tagged"));
  Click("Okay - exit!");
  EXPECT_EQ(Added(), "\nSendMessageToPC(oPC, \"Hi\");\n\n");
}

}  // namespace
}  // namespace wrenfold
