import { Link } from "react-router";
import { engine } from "~/lib/engine";

const QUESTIONS = [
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
      <section className="mt-10 space-y-4 text-sm leading-relaxed">
        <h2 className="text-lg font-semibold">About the monster Herblore XP tool</h2>
        <p>
          Pick a monster and your kills per hour, and see how much Herblore XP its herb and seed
          drops are worth, per kill and per hour. It is handy for ironmen deciding where to farm
          herbs, since it ranks farmable monsters by banked Herblore XP so that Nechryael, Aberrant
          spectres, Turoth and the rest can be compared at a glance.
        </p>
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
        <h3 className="font-semibold">Frequently asked questions</h3>
        <dl className="space-y-3">
          {QUESTIONS.map(({ question, answer }) => (
            <div key={question}>
              <dt className="font-semibold">{question}</dt>
              <dd className="text-muted-foreground">{answer}</dd>
            </div>
          ))}
        </dl>
      </section>
      <p className="mt-8 text-center text-xs text-muted-foreground">
        Drop data cloned from the OSRS Wiki / osrsbox-db, hardcoded, with no external requests.
        Herb/seed rates are stable; XP is expected-value.
      </p>
    </>
  );
}
