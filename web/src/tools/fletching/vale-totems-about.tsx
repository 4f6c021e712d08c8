import { AboutSection, DataSourceLine } from "~/components/skill/about-section";
import { engine } from "~/lib/engine";

const fletching = engine.fletching;

export function ValeTotemsAbout() {
  return (
    <AboutSection
      heading={fletching.VALE_TOTEMS_ABOUT_HEADING}
      intro={fletching.VALE_TOTEMS_ABOUT_TEXT}
      questions={fletching.VALE_TOTEMS_FAQ}
    >
      <h3 className="font-semibold">{fletching.VALE_TOTEMS_RUN_MODEL_HEADING}</h3>
      {fletching.VALE_TOTEMS_RUN_MODEL_PARAGRAPHS.map((paragraph) => (
        <p key={paragraph}>{paragraph}</p>
      ))}
    </AboutSection>
  );
}

export function ValeTotemsDataSource() {
  return <DataSourceLine text={fletching.VALE_TOTEMS_DATA_SOURCE_LINE} />;
}
