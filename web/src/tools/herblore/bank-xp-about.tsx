import { Link } from "react-router";
import { engine } from "~/lib/engine";
import { LIMIT_BY_SECONDARIES_TITLE } from "./potions-tab";

const ROW_FORMAT = (
  <code className="rounded bg-muted px-1 font-mono text-xs">id name quantity</code>
);

/** What the Bank XP calculator counts, how, and the questions players ask. */
export function BankXpAbout() {
  return (
    <section className="mt-10 space-y-4 text-sm leading-relaxed">
      <h2 className="text-lg font-semibold">About the banked Herblore XP calculator</h2>
      <p>
        Paste a bank export and get an estimate of the total Herblore XP sitting in your bank: herbs
        at every stage (grimy, clean, and unfinished potions), the herbs your seeds will grow into,
        and whatever is left over converted through Mastering Mixology. Built for Old School
        RuneScape ironmen, where every herb has to be farmed or collected, not bought.
      </p>
      <h3 className="font-semibold">How the calculator works</h3>
      <p>
        The parser reads rows of {ROW_FORMAT} (the format RuneLite bank exports produce) and keys
        everything off the item id, so renamed or unusual items never mismatch. Each herb is
        allocated to the highest-XP potion you have enabled; pin a potion to override the automatic
        choice.
      </p>
      <p>{engine.herblore.SEED_YIELD_PARAGRAPH}</p>
      <p>
        Mastering Mixology is modelled the way the minigame actually works: each herb grinds into
        exactly one paste colour (Mox, Aga, or Lye), pastes already in your bank count too, and the
        XP figure is the optimal mix of reward potions over your real paste pool, including the
        agitator speed-up bonus. You do not need balanced colours; the two-colour recipes keep
        lopsided pools nearly as efficient.
      </p>
      <h3 className="font-semibold">Assumptions the numbers rest on</h3>
      <ul className="list-disc space-y-1 pl-5">
        <li>Cleaning XP is excluded; the total is final potion XP plus Mixology XP.</li>
        <li>
          Secondaries are assumed unlimited: potion toggles express what you are willing to make,
          not what you currently stock.
        </li>
        <li>
          With &ldquo;{LIMIT_BY_SECONDARIES_TITLE}&rdquo; on in the Potions tab, each potion is made
          only as far as your pasted bank&rsquo;s secondaries go, and herbs no enabled potion can
          take go to Mixology, which can give a higher total than unlimited secondaries do.
        </li>
        <li>
          Everything is an expected value, and the Mixology figure assumes optimal play, so treat
          totals as a ceiling rather than a guarantee.
        </li>
        <li>
          All game data is hardcoded from the OSRS Wiki, so the page makes no network requests and
          works fully offline.
        </li>
      </ul>
      <h3 className="font-semibold">{engine.FAQ_HEADING}</h3>
      <dl className="space-y-3">
        <div>
          <dt className="font-semibold">How do I export my bank?</dt>
          <dd className="text-muted-foreground">
            Any source that produces {ROW_FORMAT} rows works; RuneLite's Data Exporter plugin is the
            usual one. Paste the result into Settings → Bank export.
          </dd>
        </div>
        <div>
          <dt className="font-semibold">
            Why does my total differ from other banked-XP calculators?
          </dt>
          <dd className="text-muted-foreground">
            Most count cleaning XP and use flat herb yields. This one excludes cleaning XP, computes
            seed yields from your actual Farming setup, and adds an exact Mixology model, so it is
            usually more honest for ironman planning.
          </dd>
        </div>
        <div>
          <dt className="font-semibold">
            I would rather kill monsters for herbs. How much XP is that?
          </dt>
          <dd className="text-muted-foreground">
            Use the{" "}
            <Link to="/herblore/monster-xp" className="text-primary underline underline-offset-2">
              Monster XP tool
            </Link>{" "}
            to see herb and seed drops per kill and the Herblore XP per hour they add up to.
          </dd>
        </div>
      </dl>
    </section>
  );
}
