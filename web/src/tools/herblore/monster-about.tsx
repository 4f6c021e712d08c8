import { Link } from "react-router";
import { AboutSection, type Question } from "~/components/skill/about-section";
import { engine } from "~/lib/engine";

const QUESTIONS: readonly Question[] = [
  {
    question: "Why are bosses missing from the ranking?",
    answer:
      "The farmable ranking deliberately excludes bosses and superior slayer variants; it is meant to compare monsters you can camp for herbs, not one-off drops.",
  },
  {
    question: "Are seed drops counted as XP?",
    answer:
      "Yes. Seeds are converted to expected herbs using the farming yield model (Farming level, compost, magic secateurs) before being valued as potions or paste.",
  },
  {
    question: "Is the data live?",
    answer:
      "No. Drop rates are hardcoded from the wiki dataset and refreshed with the site, so the page works offline and never makes requests.",
  },
];

/** The explanatory section after the Monster XP tool, and its footer note. */
export function MonsterAbout() {
  return (
    <>
      <AboutSection
        heading="About the monster Herblore XP tool"
        intro="Pick a monster and your kills per hour, and see how much Herblore XP its herb and seed drops are worth, per kill and per hour. It is handy for ironmen deciding where to farm herbs, since it ranks farmable monsters by banked Herblore XP so that Nechryael, Aberrant spectres, Turoth and the rest can be compared at a glance."
        questions={QUESTIONS}
      >
        <h3 className="font-semibold">How the numbers are computed</h3>
        <p>{engine.herblore.MONSTER_DROP_SOURCE_PARAGRAPH}</p>
        <p>
          Herb drops are valued through the same model as the{" "}
          <Link to="/herblore/bank-xp" className="underline underline-offset-4">
            Bank XP calculator
          </Link>
          : each herb goes to the highest-XP potion you have enabled, seed drops are grown into
          expected herbs with your Farming settings, and a Mastering Mixology figure shows what the
          same herbs are worth as paste (per herb, Mixology usually beats making potions). XP scales
          linearly with your kill rate.
        </p>
      </AboutSection>
      <p className="mt-8 text-center text-xs text-muted-foreground">
        Drop data cloned from the OSRS Wiki / osrsbox-db, hardcoded, with no external requests.
        Herb/seed rates are stable; XP is expected-value.
      </p>
    </>
  );
}
