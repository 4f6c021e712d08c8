import type { ReactNode } from "react";
import { engine } from "~/lib/engine";

interface Question {
  question: string;
  answer: string;
}

function AboutSection({
  heading,
  intro,
  children,
  questions,
}: {
  heading: string;
  intro: string;
  children: ReactNode;
  questions: Question[];
}) {
  return (
    <section className="mt-10 space-y-4 text-sm leading-relaxed">
      <h2 className="text-lg font-semibold">{heading}</h2>
      <p>{intro}</p>
      {children}
      <h3 className="font-semibold">Frequently asked questions</h3>
      <dl className="space-y-3">
        {questions.map(({ question, answer }) => (
          <div key={question}>
            <dt className="font-semibold">{question}</dt>
            <dd className="text-muted-foreground">{answer}</dd>
          </div>
        ))}
      </dl>
    </section>
  );
}

function ChopModel() {
  return (
    <>
      <h3 className="font-semibold">How the chop model works</h3>
      <p>
        While you chop, the game rolls for a log every 4 ticks (2.4 seconds), and the success chance
        interpolates between the OSRS Wiki's published values for your axe at levels 1 and 99.
        Inside the guild an invisible +7 raises the roll, and the same formula extrapolates linearly
        past level 99; that beyond-99 arithmetic is chart-derived wiki behavior rather than a quoted
        mechanic. The boost never unlocks a tree: cut requirements always check your base level.
      </p>
      <p>
        Rates are ideal continuous chop rates, as if a tree were always in front of you. Against the
        wiki's published guild rates that runs about 8% high on yew, 12% on redwood, and 22% on
        magic, the cost of tree falls, respawns, and walking between trees, so treat the hours as a
        best case.
      </p>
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
      intro="How long it takes to gather a set number of logs of each wood, at your Woodcutting level and axe, inside or outside the Woodcutting Guild. Say you need 5,000 yew logs for fletching: set the quantity, and every row shows the hours at the tree, the XP you gain on the way, and the level you finish at."
      questions={[
        {
          question: "Which tree fills my order fastest?",
          answer:
            "Read the Hours column for the wood you actually need; the table does not substitute one log for another. If any wood will do, the highest kept logs per hour at your level wins, and the guild toggle shows how much the +7 shortens the grind.",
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
      <p>
        With a felling axe and forester's rations, every successful chop grants XP but only 80% of
        chops yield a log, so the quantity you enter counts KEPT logs: the hours divide it by kept
        logs per hour, and the footnote states how many chops (and rations) the batch takes. Without
        rations, kept logs per hour equals the chop rate and chops equal logs exactly.
      </p>
    </AboutSection>
  );
}

export function WoodcuttingDataSource() {
  return (
    <p className="mt-8 text-xs text-muted-foreground">{engine.WOODCUTTING_DATA_SOURCE_LINE}</p>
  );
}
