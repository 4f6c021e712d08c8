import type { ExplanatoryText, LinkedText, MarkedText } from "quillmere-engine";
import { Link } from "react-router";
import { engine } from "~/lib/engine";

/** A text with its one link, as the plan gives it. */
export function Linked({ text }: { text: LinkedText }) {
  return (
    <>
      {text.text}
      {text.link && (
        <Link to={text.link.href} className="font-medium text-primary underline underline-offset-4">
          {text.link.text}
        </Link>
      )}
      {text.after}
    </>
  );
}

/** A text with its emphasised stretch. */
export function Marked({ text }: { text: MarkedText }) {
  return (
    <>
      {text.before}
      <strong className="font-semibold">{text.emphasis}</strong>
      {text.after}
    </>
  );
}

/** The explanatory section that ends a Smithing page: the about texts, then the questions. */
export function SmithingAbout({ text }: { text: ExplanatoryText }) {
  const [about, ...sections] = text.sections;
  return (
    <section className="mt-10 space-y-4 border-t pt-8 text-sm leading-relaxed">
      <h2 className="text-lg font-semibold">{about.heading}</h2>
      {about.paragraphs.map((paragraph) => (
        <p key={paragraph}>{paragraph}</p>
      ))}
      {sections.map((section) => (
        <div key={section.heading} className="space-y-4">
          <h3 className="font-semibold">{section.heading}</h3>
          {section.paragraphs.map((paragraph) => (
            <p key={paragraph}>{paragraph}</p>
          ))}
          {section.bullets.length > 0 && (
            <ul className="list-disc space-y-1 pl-5">
              {section.bullets.map((bullet) => (
                <li key={bullet}>{bullet}</li>
              ))}
            </ul>
          )}
        </div>
      ))}
      <h3 className="font-semibold">{engine.FAQ_HEADING}</h3>
      <dl className="space-y-3">
        {text.faq.map(({ question, answer }) => (
          <div key={question}>
            <dt className="font-semibold">{question}</dt>
            <dd className="text-muted-foreground">
              <Linked text={answer} />
            </dd>
          </div>
        ))}
      </dl>
    </section>
  );
}

export function SmithingDataSource() {
  return (
    <p className="mt-8 text-center text-xs text-muted-foreground">
      {engine.smithing.SMITHING_DATA_SOURCE_LINE}
    </p>
  );
}
