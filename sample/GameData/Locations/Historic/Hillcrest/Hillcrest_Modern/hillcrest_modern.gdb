Hillcrest_Modern
{
  Filter Properties = RoadCourse OW2000 GTM Touring
  Attrition = 30
  TrackName = Hillcrest Modern
  EventName = Hillcrest Modern
  VenueName = Hillcrest Circuit
  Location = Greywood
  Length = 4.75 km
  TrackType = Permanent Road Course
  RaceLaps = 20
  GarageDepth = 2.0
}
