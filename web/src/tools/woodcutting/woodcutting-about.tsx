import { AboutSection, DataSourceLine, type Question } from "~/components/skill/about-section";
import { engine } from "~/lib/engine";

function ChopModel() {
  return (
    <>
      <h3 className="font-semibold">How the chop model works</h3>
      <p>{engine.woodcutting.CHOP_MODEL_ROLL_PARAGRAPH}</p>
      <p>{engine.woodcutting.CHOP_MODEL_RATES_PARAGRAPH}</p>
    </>
  );
}

const DATA_LIVE: Question = {
  question: "Is the data live?",
  answer:
    "No. Cut chances, XP values, and guild mechanics are verified against the OSRS Wiki and hardcoded, so the page works offline.",
};

export function LogsToLevelAbout() {
  return (
    <AboutSection
      heading="About the Logs to Level calculator"
      intro="How many logs you have to chop, and how many hours it takes, to reach your target Woodcutting level on every tree from oak to redwood, with your axe, inside or outside the Woodcutting Guild. Handy for ironmen deciding which tree to camp and whether the guild trip is worth it."
      questions={[
        {
          question: "Which tree is fastest to my target?",
          answer:
            "Read the XP/h column at your own level and axe: teaks lead raw XP outside the guild, while inside it redwoods pay the most XP per hour at high levels with far less attention. Lower trees often win at lower levels, and the table shows the crossover live.",
        },
        {
          question: "Why do teak and mahogany show dashes with the guild toggle on?",
          answer:
            "Those trees do not grow in the Woodcutting Guild, so there is no guild rate to show. Their XP per log stays visible, and switching the toggle to outside the guild brings every number back.",
        },
        DATA_LIVE,
      ]}
    >
      <ChopModel />
    </AboutSection>
  );
}

export function GatherTimeAbout() {
  return (
    <AboutSection
      heading="About the Gather Time calculator"
      intro={engine.woodcutting.GATHER_TIME_INTRO}
      questions={[
        {
          question: "Which tree fills my order fastest?",
          answer: engine.woodcutting.GATHER_FASTEST_TREE_ANSWER,
        },
        {
          question: "Why do teak and mahogany show dashes with the guild toggle on?",
          answer:
            "Those trees do not grow in the Woodcutting Guild, so there is no guild rate to gather at. Switching the toggle to outside the guild brings every number back.",
        },
        DATA_LIVE,
      ]}
    >
      <ChopModel />
      <h3 className="font-semibold">Kept logs versus chopped logs</h3>
      <p>{engine.woodcutting.KEPT_LOGS_PARAGRAPH}</p>
    </AboutSection>
  );
}

export function WoodcuttingDataSource() {
  return <DataSourceLine text={engine.woodcutting.WOODCUTTING_DATA_SOURCE_LINE} />;
}
